// Fetches the site's own files, and tells how far they have come.

/** Rejects with an error that names the file. */
export async function download(path, onBytes = () => {}) {
    try {
        const response = await fetch(path);
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        const counter = new TransformStream({
            transform(chunk, next) {
                onBytes(chunk.length);
                next.enqueue(chunk);
            },
        });
        return await new Response(response.body.pipeThrough(counter)).arrayBuffer();
    } catch (error) {
        throw new Error(`${path}: ${error.message}`);
    }
}

/** Several downloads with one measure of progress. */
export class Downloads {
    #sizes;
    #onProgress;
    #expected = 0;
    #received = 0;

    /** `sizes` has each file's bytes: a server that compresses does not tell. `onProgress` is given 0 to 1. */
    constructor(sizes, onProgress) {
        this.#sizes = sizes;
        this.#onProgress = onProgress;
    }

    bytes(path) {
        this.#expected += this.#sizes[path];
        return download(path, (count) => {
            this.#received += count;
            this.#onProgress(this.#received / this.#expected);
        });
    }

    async json(path) {
        return JSON.parse(new TextDecoder().decode(await this.bytes(path)));
    }
}
