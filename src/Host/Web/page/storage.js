// Local storage, as integers and strings. Where it is blocked, even naming `localStorage` throws.
//
// The game shares local storage with whatever else the site keeps there, and its keys have no prefix of their own. So
// it keeps a list of the keys that are its own, and reads and deletes no others.

/** A JSON array of the game's keys. */
const OWN_KEYS = "zarn_keys";
/** The names that only the game gives: "zarn_" and then anything, and these. */
const OTHER_NAMES = new Set([
    "memory_highest_level",
    "memory_final_decoration",
    "settings_sound_enabled",
    "lang_code",
    "lang_user_set",
]);
const isNamedAsTheGames = (key) => key !== OWN_KEYS && (key.startsWith("zarn_") || OTHER_NAMES.has(key));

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
function putAll(texts) {
    const undo = [];
    try {
        for (const [key, text] of texts) {
            const before = localStorage.getItem(key);
            put(key, text);
            undo.unshift([key, before]);
        }
    } catch (error) {
        for (const [key, before] of undo) put(key, before);
        throw error;
    }
}

/** The keys on the list, or those named as only the game names them where there is no list. */
function readListedKeys() {
    try {
        const keys = JSON.parse(localStorage.getItem(OWN_KEYS));
        if (Array.isArray(keys)) return new Set(keys.filter((key) => typeof key === "string"));
    } catch {}
    return new Set(Object.keys(localStorage).filter(isNamedAsTheGames));
}

/**
 * The listed keys, and those named as only the game names them whatever the list says: a list that something else has
 * spoilt must not cost the player their progress.
 */
function readOwnKeys() {
    const keys = readListedKeys();
    for (const key of Object.keys(localStorage).filter(isNamedAsTheGames)) keys.add(key);
    return keys;
}

export class Storage {
    #onFailure;
    /** Each of the game's keys, with its text as this page last read or wrote it. */
    #known = new Map();
    #ownKeys = new Set();
    #isOutdated = false;

    constructor(onFailure) {
        this.#onFailure = onFailure;
    }

    /** Pairs of key and value. */
    read() {
        try {
            this.#ownKeys = readOwnKeys();
            this.#known = new Map([[OWN_KEYS, localStorage.getItem(OWN_KEYS)]]);
            for (const key of this.#ownKeys) this.#known.set(key, localStorage.getItem(key));
            return [...this.#ownKeys].flatMap((key) => {
                const text = this.#known.get(key);
                return text === null ? [] : [[key, decode(text)]];
            });
        } catch (error) {
            console.warn(`[Storage] Nothing can be read: ${error.message}`);
            this.#onFailure();
            return [];
        }
    }

    /** A null in `changes` deletes its key. Returns what went wrong, or null. */
    write(changes) {
        try {
            const texts = this.#textsOf(changes);
            if (!this.#isOutdated && texts.some(([key]) => this.#wasWrittenElsewhere(key))) {
                this.#isOutdated = true;
                location.reload(); // and go on from the newer game, instead of saving over it
            }
            if (this.#isOutdated) return "the game has been played in another tab";
            putAll(texts);
            for (const [key, text] of texts) this.#known.set(key, text);
            this.#ownKeys = new Set(JSON.parse(this.#known.get(OWN_KEYS)));
            return null;
        } catch (error) {
            this.#onFailure();
            return error.message;
        }
    }

    /** Pairs of key and text, with the list of the game's keys last when it has changed. */
    #textsOf(changes) {
        const texts = Object.entries(changes).map(([key, value]) => [key, value === null ? null : encode(value)]);
        const ownKeys = new Set(this.#ownKeys);
        for (const [key, text] of texts) {
            if (text === null) ownKeys.delete(key);
            else ownKeys.add(key);
        }
        const list = JSON.stringify([...ownKeys].sort());
        if (list !== this.#known.get(OWN_KEYS)) texts.push([OWN_KEYS, list]);
        return texts;
    }

    /**
     * By another tab, which lists each key that it writes, and may have erased the game, taking the key off its list as
     * it did. A key that is not listed is the site's, and the game's now; one that is still listed but gone was deleted
     * by the site.
     */
    #wasWrittenElsewhere(key) {
        const [text, known] = [localStorage.getItem(key), this.#known.get(key) ?? null];
        if (text === known) return false;
        if (key === OWN_KEYS) return true;
        return (text === null) !== readListedKeys().has(key);
    }
}
