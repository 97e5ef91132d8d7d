// Paints the game's SVG art. A browser loads an image only in the background, so the first answer is "not yet".
//
// Reading an image is the page's own work, and a large one takes a slow phone more than a frame's share of the
// thread. So each is begun between frames, where the reading follows at once.

import { betweenFrames, hasTimeFor } from "../idle.js";
import { imprintOf } from "./easel.js";

/** Each image is a whole document in the browser's memory. Those painted last may well be wanted at another size. */
const IMAGES_KEPT = 48;
/** What reading an image may take a slow phone. */
const READING_MILLISECONDS = 4;
/** A page that never has a long enough moment to spare still gets its art, this much later. */
const LONGEST_WAIT_MILLISECONDS = 250;

/**
 * The game asks for art at whatever shape it wants, as a sky stretched across the screen. Left to its own, an SVG keeps
 * its shape within the size that it is drawn at, and an engine that draws it there anew (as Gecko does) leaves the rest
 * empty: a narrow stripe of sky. Stretched, it fills that size in every engine, and one drawn at its own shape is as
 * before. Its own way of fitting, if it has one, would differ from engine to engine as well.
 */
function stretched(svg) {
    const unfitted = (root) => root.replace(/\s+preserveAspectRatio="[^"]*"/, "");
    return svg.replace(/<svg\b[^>]*>/, (root) => unfitted(root).replace("<svg", '<svg preserveAspectRatio="none"'));
}

function startLoading(path, load, svg, easel) {
    load.image = new Image();
    load.image.onload = () => (load.outcome = "load");
    load.image.onerror = () => {
        load.outcome = "error";
        easel.noteFailedImage(path);
    };
    // Not a blob, which costs a round trip to another process.
    load.image.src = `data:image/svg+xml,${encodeURIComponent(stretched(svg))}`;
}

export class Illustrator {
    #files;
    #easel;
    #loads = new Map(); // {image, outcome} by path, with no image until it is begun
    #painted = new Set(); // the oldest first
    #unbegun = []; // {path, load, askedAt} of the images to begin between frames, the oldest first

    constructor(files, easel) {
        this.#files = files;
        this.#easel = easel;
    }

    /** Asks the easel for the image at `path`, as the numbers of `imprintOf` describe, to be taken under `key`. */
    paint(key, path, ...imprint) {
        if (!this.#loads.has(path)) this.#loadBetweenFrames(path);
        if (this.#loads.get(path).outcome === "error") throw new Error(`${path}: it cannot be drawn`);
        // The image as it is when the picture is painted: the one that was asked for may have been forgotten since,
        // before it was begun, and another begun in its place.
        this.#easel.paint(key, imprintOf(...imprint), {
            kind: path,
            isReady: () => this.#loads.get(path)?.outcome === "load",
            draw: (easel) => {
                easel.drawImage(this.#loads.get(path).image, 0, 0);
                this.#notePainted(path);
            },
        });
    }

    #loadBetweenFrames(path) {
        const load = { image: null, outcome: null };
        this.#loads.set(path, load);
        this.#unbegun.push({ path, load, askedAt: performance.now() });
        if (this.#unbegun.length === 1) betweenFrames(this.#beginWaiting, { timeout: LONGEST_WAIT_MILLISECONDS });
    }

    /**
     * One image a moment, as its reading follows at once, and one request for the moments: asking the browser for one
     * costs a slow phone a good part of a millisecond in the frame that asks.
     */
    #beginWaiting = (deadline) => {
        while (this.#unbegun.length > 0) {
            const { path, load, askedAt } = this.#unbegun[0];
            // One that was forgotten while it waited is begun again when it is next asked for.
            if (this.#loads.get(path) !== load) {
                this.#unbegun.shift();
                continue;
            }
            // From the first asking, or moments that are always a little too short would put it off for ever.
            const waitLeft = askedAt + LONGEST_WAIT_MILLISECONDS - performance.now();
            const isLate = deadline && !deadline.didTimeout && waitLeft >= 1;
            if (isLate && !hasTimeFor(deadline, READING_MILLISECONDS)) break;
            this.#unbegun.shift();
            startLoading(path, load, this.#files[path], this.#easel);
            if (isLate) break;
        }
        if (this.#unbegun.length === 0) return;
        const waitLeft = this.#unbegun[0].askedAt + LONGEST_WAIT_MILLISECONDS - performance.now();
        betweenFrames(this.#beginWaiting, { timeout: Math.max(waitLeft, 1) });
    };

    #notePainted(path) {
        this.#painted.delete(path);
        this.#painted.add(path);
        if (this.#painted.size <= IMAGES_KEPT) return;
        const [oldest] = this.#painted;
        this.#painted.delete(oldest);
        this.#loads.delete(oldest);
    }
}
