// Paints the game's SVG art. A browser loads an image only in the background, so the first answer is "not yet".

/** Each image is a whole document in the browser's memory. Those painted last may well be wanted at another size. */
const IMAGES_KEPT = 48;

function startLoading(svg) {
    const image = new Image();
    const load = { image, outcome: null };
    image.onload = image.onerror = ({ type }) => (load.outcome = type);
    // Not a blob, which costs a round trip to another process.
    image.src = `data:image/svg+xml,${encodeURIComponent(svg)}`;
    return load;
}

export class Illustrator {
    #files;
    #easel;
    #loads = new Map();
    #painted = new Set(); // the oldest first

    constructor(files, easel) {
        this.#files = files;
        this.#easel = easel;
    }

    /** What `Easel.paint` returns, or null for "not yet". */
    paint(path, imprint) {
        if (!this.#loads.has(path)) this.#loads.set(path, startLoading(this.#files[path]));
        const { image, outcome } = this.#loads.get(path);
        if (!outcome) return null;
        if (outcome === "error") throw new Error(`${path}: it cannot be drawn`);
        this.#notePainted(path);
        return this.#easel.paint(imprint, (easel) => easel.drawImage(image, 0, 0));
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
