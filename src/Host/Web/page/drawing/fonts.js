// The game's type: Quicksand, and the phone's own fonts for whatever that lacks.

/** All text is set at this size and then scaled, so that its lines break alike at every scale. */
export const EM = 64;

/** Quicksand's regular weight is too thin to read on a small screen. */
const weightOf = ({ bold }) => (bold ? "700" : "500");

/** For browsers whose canvas pays no heed to `lang`: these languages draw the same character differently. */
const FALLBACKS = {
    "zh-Hans": '"PingFang SC", "Noto Sans CJK SC", ',
    "zh-Hant": '"PingFang TC", "Noto Sans CJK TC", ',
    ja: '"Hiragino Sans", "Noto Sans CJK JP", ',
    ko: '"Apple SD Gothic Neo", "Noto Sans CJK KR", ',
};

export async function addFont(file, style) {
    document.fonts.add(await new FontFace("Quicksand", file, { weight: weightOf(style) }).load());
}

export function fontOf(run, locale) {
    return `${run.italic ? "italic " : ""}${weightOf(run)} ${EM}px Quicksand, ${FALLBACKS[locale] ?? ""}sans-serif`;
}
