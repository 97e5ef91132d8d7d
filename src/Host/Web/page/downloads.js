// Fetches the site's own files, and tells how far they have come.

/** Before each try after the first: a phone's connection often comes back within seconds. */
const RETRY_MILLISECONDS = [1000, 2000, 4000];

/** A server that says the file is not there, or not for us, will say so again. */
const isLasting = (status) => status >= 400 && status < 500 && status !== 408 && status !== 429;

/** A connection that brings nothing for this long has dropped, though the browser may wait minutes to say so. */
const STALL_MILLISECONDS = 10_000;

async function downloadOnce(path, onBytes) {
    const stop = new AbortController();
    let timer;
    const keepWaiting = () => {
        clearTimeout(timer);
        timer = setTimeout(() => stop.abort(new Error("the connection stalled")), STALL_MILLISECONDS);
    };
    try {
        keepWaiting();
        const { ok, status, body } = await fetch(path, { signal: stop.signal });
        if (!ok) throw Object.assign(new Error(`HTTP ${status}`), { isLasting: isLasting(status) });
        const counter = new TransformStream({
            transform(chunk, next) {
                keepWaiting();
                onBytes(chunk.length);
                next.enqueue(chunk);
            },
        });
        return await new Response(body.pipeThrough(counter)).arrayBuffer();
    } finally {
        clearTimeout(timer);
    }
}

/** Tries again a few times, and then rejects with an error that names the file. */
export async function download(path, onBytes = () => {}) {
    for (let retry = 0; ; ++retry) {
        let received = 0;
        try {
            return await downloadOnce(path, (count) => {
                received += count;
                onBytes(count);
            });
        } catch (error) {
            onBytes(-received); // they come again from the start
            if (error.isLasting || retry === RETRY_MILLISECONDS.length) throw new Error(`${path}: ${error.message}`);
            await new Promise((resolve) => setTimeout(resolve, RETRY_MILLISECONDS[retry]));
        }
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
