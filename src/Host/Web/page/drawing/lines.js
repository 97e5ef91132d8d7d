// Breaks runs of text into lines. A canvas cannot, so the browser lays them out in an unseen element, by each
// language's own rules, and we look where its lines begin.

import { EM, fontOf } from "./fonts.js";

const galley = document.getElementById("galley");

function spanOf(run, locale) {
    const span = document.createElement("span");
    span.style.font = fontOf(run, locale);
    span.textContent = run.text;
    return span;
}

/** The same runs, with a newline wherever they wrap at `width`. */
export function wrapped(runs, locale, width) {
    galley.lang = locale;
    galley.style.width = `${width}px`;
    galley.replaceChildren(...runs.map((run) => spanOf(run, locale)));

    const range = document.createRange();
    let lastTop = Infinity;
    const marked = (node) => (character, index) => {
        if (character === "\n") {
            lastTop = Infinity;
            return character;
        }
        range.setStart(node, index);
        range.setEnd(node, index + character.length);
        // Some browsers give the first character of a line an empty box on the line before, too.
        const top = [...range.getClientRects()].pop()?.top ?? lastTop;
        const wraps = top > lastTop + EM / 2;
        lastTop = top;
        return wraps ? `\n${character}` : character;
    };
    return runs.map((run, i) => ({ ...run, text: run.text.replace(/[^]/gu, marked(galley.children[i].firstChild)) }));
}

/** Each line is a list of runs. The spaces before a line break are dropped. */
export function splitLines(runs) {
    const lines = [[]];
    for (const run of runs) {
        run.text.split(/ *\n/).forEach((text, i) => {
            if (i > 0) lines.push([]);
            lines[lines.length - 1].push({ ...run, text });
        });
    }
    return lines;
}
