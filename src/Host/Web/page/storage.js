// Local storage, as integers and strings. Where it is blocked, even naming `localStorage` throws.

function decode(text) {
    try {
        const value = JSON.parse(text);
        return typeof value === "string" || value === (value | 0) ? value : text;
    } catch {
        return text;
    }
}

/** A string is kept as it stands, unless it would be read back as something else, as "7" would. */
function encode(value) {
    return decode(String(value)) === value ? String(value) : JSON.stringify(value);
}

function put(key, text) {
    if (text === null) localStorage.removeItem(key);
    else localStorage.setItem(key, text);
}

/** All or nothing. It undoes them last first, so that each old value finds the room that it had. */
function putAll(changes) {
    const undo = [];
    try {
        for (const [key, value] of Object.entries(changes)) {
            const before = localStorage.getItem(key);
            put(key, value === null ? null : encode(value));
            undo.unshift([key, before]);
        }
    } catch (error) {
        for (const [key, before] of undo) put(key, before);
        throw error;
    }
}

export class Storage {
    #onFailure;
    /** Each key's text as this page last read or wrote it. */
    #known = new Map();
    #isOutdated = false;

    constructor(onFailure) {
        this.#onFailure = onFailure;
    }

    /** Pairs of key and value. */
    read() {
        try {
            this.#known = new Map(Object.entries(localStorage));
            return [...this.#known].map(([key, text]) => [key, decode(text)]);
        } catch (error) {
            console.warn(`[Storage] Nothing can be read: ${error.message}`);
            this.#onFailure();
            return [];
        }
    }

    /** A null in `changes` deletes its key. Returns what went wrong, or null. */
    write(changes) {
        try {
            if (!this.#isOutdated && Object.keys(changes).some((key) => this.#wasWrittenElsewhere(key))) {
                this.#isOutdated = true;
                location.reload(); // and go on from the newer game, instead of saving over it
            }
            if (this.#isOutdated) return "the game has been played in another tab";
            putAll(changes);
            for (const key of Object.keys(changes)) this.#known.set(key, localStorage.getItem(key));
            return null;
        } catch (error) {
            this.#onFailure();
            return error.message;
        }
    }

    #wasWrittenElsewhere(key) {
        const text = localStorage.getItem(key);
        return text !== null && text !== this.#known.get(key);
    }
}
