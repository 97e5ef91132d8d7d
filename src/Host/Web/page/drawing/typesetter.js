// Measures and paints blocks of text, which come as the JSON of
// {runs: [{text, bold, italic, color}], fontSize, wrapWidth, align, locale}. `align` runs from 0 at the left to 1 at
// the right.

import { imprintOf } from "./easel.js";
import { EM, fontOf } from "./fonts.js";
import { splitLines, wrapped } from "./lines.js";

/** Left to the fonts, a line would grow as soon as it held one ideograph. */
const LINE_HEIGHT = 1.25 * EM;
const BASELINE = EM;

function useFontOf(easel, run, locale) {
    if (easel.canvas.lang !== locale) easel.canvas.lang = locale;
    easel.textRendering = "geometricPrecision";
    easel.font = fontOf(run, locale);
}

/**
 * What runs of text measure, by their language, font and text. Measuring costs a slow phone a good part of a
 * millisecond, and the same few words come back order after order.
 */
const widths = new Map();
const MOST_WIDTHS = 4000;

function widthOf(easel, run, locale) {
    const key = `${locale} ${fontOf(run, locale)} ${run.text}`;
    let width = widths.get(key);
    if (width === undefined) {
        if (widths.size >= MOST_WIDTHS) widths.clear();
        useFontOf(easel, run, locale);
        width = easel.measureText(run.text).width;
        widths.set(key, width);
    }
    return width;
}

function measureLine(easel, runs, locale) {
    let width = 0;
    const placed = runs.map((run) => {
        const x = width;
        width += widthOf(easel, run, locale);
        return { ...run, x };
    });
    return { runs: placed, width };
}

function measureLines(easel, runs, locale) {
    const lines = splitLines(runs).map((line) => measureLine(easel, line, locale));
    return { lines, width: Math.max(...lines.map((line) => line.width)) };
}

/** At the size of `EM`, which `scale` turns into canvas units. */
function set(easel, { runs, fontSize, wrapWidth, locale }) {
    const scale = fontSize / EM;
    const unwrapped = measureLines(easel, runs, locale);
    const fits = wrapWidth <= 0 || unwrapped.width * scale <= wrapWidth;
    return { scale, ...(fits ? unwrapped : measureLines(easel, wrapped(runs, locale, wrapWidth / scale), locale)) };
}

export class Typesetter {
    #easel;

    constructor(easel) {
        this.#easel = easel;
    }

    measure(block) {
        const { scale, lines, width } = set(this.#easel.context, JSON.parse(block));
        return { x: width * scale, y: lines.length * LINE_HEIGHT * scale };
    }

    /** Asks the easel for the block, as the numbers of `imprintOf` describe, to be taken under `key`. */
    paint(key, blockText, ...imprint) {
        const block = JSON.parse(blockText);
        this.#easel.paint(key, imprintOf(...imprint), {
            kind: "text",
            isReady: () => true,
            draw: (easel) => {
                const { scale, lines, width } = set(easel, block);
                easel.scale(scale, scale);
                lines.forEach((line, row) => {
                    const indent = (width - line.width) * block.align;
                    for (const run of line.runs) {
                        useFontOf(easel, run, block.locale);
                        easel.fillStyle = run.color;
                        easel.fillText(run.text, indent + run.x, row * LINE_HEIGHT + BASELINE);
                    }
                });
            },
        });
    }
}
