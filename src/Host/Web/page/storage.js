// Local storage, as integers and strings. Each value is kept as JSON, which tells 7 from "7".
//
// Where storage is blocked, even naming `localStorage` throws.

/** Undefined for whatever else the site keeps there. */
function parse(json) {
    try {
        const value = JSON.parse(json);
        return typeof value === "string" || value === (value | 0) ? value : undefined;
    } catch {
        return undefined;
    }
}

function put(key, json) {
    if (json === null) localStorage.removeItem(key);
    else localStorage.setItem(key, json);
}

/** All or nothing. It undoes them last first, so that each old value finds the room that it had. */
function putAll(changes) {
    const undo = [];
    try {
        for (const [key, value] of Object.entries(changes)) {
            const before = localStorage.getItem(key);
            put(key, value === null ? null : JSON.stringify(value));
            undo.unshift([key, before]);
        }
    } catch (error) {
        for (const [key, before] of undo) put(key, before);
        throw error;
    }
}

export class Storage {
    #onFailure;

    constructor(onFailure) {
        this.#onFailure = onFailure;
    }

    /** Pairs of key and value. */
    read() {
        try {
            const entries = Object.entries(localStorage).map(([key, json]) => [key, parse(json)]);
            return entries.filter(([, value]) => value !== undefined);
        } catch (error) {
            console.warn(`[Storage] Nothing can be read: ${error.message}`);
            this.#onFailure();
            return [];
        }
    }

    /** A null in `changes` deletes its key. Returns what went wrong, or null. */
    write(changes) {
        try {
            putAll(changes);
            return null;
        } catch (error) {
            this.#onFailure();
            return error.message;
        }
    }
}
