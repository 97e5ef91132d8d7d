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

/**
 * Quicksand without its general punctuation (U+2000 to U+206F), for the languages above: it sets an ellipsis or a
 * quote narrow and on the baseline, where they want their own faces' marks, as wide as an ideograph and centred.
 */
const LETTERS = "Quicksand Letters";

export async function addFont(file, style) {
    const weight = weightOf(style);
    const faces = [
        new FontFace("Quicksand", file, { weight }),
        new FontFace(LETTERS, file, { weight, unicodeRange: "U+0-1FFF, U+2070-10FFFF" }),
    ];
    for (const face of await Promise.all(faces.map((face) => face.load()))) document.fonts.add(face);
}

export function fontOf(run, locale) {
    const quicksand = locale in FALLBACKS ? `"${LETTERS}"` : "Quicksand";
    return `${run.italic ? "italic " : ""}${weightOf(run)} ${EM}px ${quicksand}, ${FALLBACKS[locale] ?? ""}sans-serif`;
}
