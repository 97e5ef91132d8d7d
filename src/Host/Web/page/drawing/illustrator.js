// Paints the game's SVG art. A browser loads an image only in the background, so the first answer is "not yet".
//
// Reading an image is the page's own work, and a large one takes a slow phone more than a frame's share of the
// thread. So each is begun between frames, where the reading follows at once.

import { betweenFrames, hasTimeFor } from "../idle.js";

/** Each image is a whole document in the browser's memory. Those painted last may well be wanted at another size. */
const IMAGES_KEPT = 48;
/** What reading an image may take a slow phone. */
const READING_MILLISECONDS = 4;
/** A page that never has a long enough moment to spare still gets its art, this much later. */
const LONGEST_WAIT_MILLISECONDS = 250;

function startLoading(load, svg, easel) {
    load.image = new Image();
    load.image.onload = () => (load.outcome = "load");
    load.image.onerror = () => {
        load.outcome = "error";
        easel.noteFailedImage();
    };
    // Not a blob, which costs a round trip to another process.
    load.image.src = `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

export class Illustrator {
    #files;
    #easel;
    #loads = new Map(); // {image, outcome} by path, with no image until it is begun
    #painted = new Set(); // the oldest first

    constructor(files, easel) {
        this.#files = files;
        this.#easel = easel;
    }

    /** What `Easel.paint` returns. */
    paint(path, imprint) {
        if (!this.#loads.has(path)) this.#loadBetweenFrames(path);
        if (this.#loads.get(path).outcome === "error") throw new Error(`${path}: it cannot be drawn`);
        const key = `${path} ${JSON.stringify(imprint)}`;
        // The image as it is when the picture is painted: the one that was asked for may have been forgotten since,
        // before it was begun, and another begun in its place.
        return this.#easel.paint(key, imprint, {
            kind: "art",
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
        const askedAt = performance.now();
        const begin = (deadline) => {
            // One that was forgotten while it waited is begun again when it is next asked for.
            if (this.#loads.get(path) !== load) return;
            // From the first asking, or moments that are always a little too short would put it off for ever.
            const waitLeft = askedAt + LONGEST_WAIT_MILLISECONDS - performance.now();
            const isLate = deadline && !deadline.didTimeout && waitLeft >= 1;
            if (isLate && !hasTimeFor(deadline, READING_MILLISECONDS)) betweenFrames(begin, { timeout: waitLeft });
            else startLoading(load, this.#files[path], this.#easel);
        };
        betweenFrames(begin, { timeout: LONGEST_WAIT_MILLISECONDS });
    }

    #notePainted(path) {
        this.#painted.delete(path);
        this.#painted.add(path);
        if (this.#painted.size <= IMAGES_KEPT) return;
        const [oldest] = this.#painted;
        this.#painted.delete(oldest);
        this.#loads.delete(oldest);
    }
}
