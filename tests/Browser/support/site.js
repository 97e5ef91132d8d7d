// The built site, on a web server of a phone's own: a new origin, so new local storage, in any engine. Whatever a
// story changes in what the site serves is done here, the same for every engine.

import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const SITE_FOLDER = fileURLToPath(new URL("../../../build/web/site/", import.meta.url));

const TYPES = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript", ".svg": "image/svg+xml" };
/** Not at the server's root, where a path that is wrongly absolute would go unnoticed. */
const PLACE = "/games/zarnel/";
/** Where the page's own reports of its faults go, in an engine whose driver cannot hear its console. */
export const FAULT_PATH = "/faults";

const typeOf = (file) => TYPES[extname(file)] ?? "application/octet-stream";
const shippedFile = (file) => readFile(join(SITE_FOLDER, file)).catch(() => null);

/** Scripts that run before anything else on the page, each as `(function)(argument)`. */
function withScripts(page, scripts) {
    const calls = scripts.map(([source, argument]) => `(${source})(${JSON.stringify(argument)});`);
    return page.replace("<head>", `<head><script>${calls.join("\n")}</script>`);
}

export class Site {
    url;
    #server = createServer((request, response) => this.#answer(request, response));
    #answers = []; // [matches(file), answer], the latest first
    #scripts = [];
    #onFault;

    /** `onFault(kind, text)` hears what the page reports through `FAULT_PATH`. */
    static async open(onFault) {
        const site = new Site(onFault);
        await new Promise((resolve) => site.#server.listen(0, "127.0.0.1", resolve));
        site.url = `http://127.0.0.1:${site.#server.address().port}${PLACE}`;
        return site;
    }

    constructor(onFault) {
        this.#onFault = onFault;
    }

    close() {
        this.#server.closeAllConnections();
        this.#server.close();
    }

    /** Runs `script(argument)` on each page before the page's own scripts. */
    addScript(script, argument) {
        this.#scripts.push([script.toString(), argument]);
    }

    /**
     * From now on, answers a request for a file that `match` names (its path in the site, or the end of it, or a
     * pattern) with `answer`, which is called with the file's path and gives what to send, if anything:
     * { status }, { body, type }, "abort", "stall" (never answered), "ship" (the shipped file), or { rewrite } with a
     * function that changes the shipped file's text.
     */
    serve(match, answer) {
        const matches =
            match instanceof RegExp ? (file) => match.test(file) : (file) => file === match || file.endsWith(`/${match}`);
        this.#answers.unshift([matches, typeof answer === "function" ? answer : () => answer]);
    }

    async #answer(request, response) {
        if (request.url.startsWith(FAULT_PATH)) return this.#hearFault(request, response);
        if (!request.url.startsWith(PLACE)) return response.writeHead(404).end();
        const file = decodeURIComponent(new URL(request.url, this.url).pathname.slice(PLACE.length)) || "index.html";
        const [, answer] = this.#answers.find(([matches]) => matches(file)) ?? [null, () => "ship"];
        const given = (await answer(file)) ?? "ship";
        if (given === "stall") return;
        if (given === "abort") return request.socket.destroy();
        if (given === "ship" || given.rewrite) return this.#ship(file, response, given.rewrite);
        response.writeHead(given.status ?? 200, { "Content-Type": given.type ?? typeOf(file) });
        response.end(given.body ?? "");
    }

    async #ship(file, response, rewrite) {
        const body = await shippedFile(file);
        response.writeHead(body ? 200 : 404, { "Content-Type": typeOf(file), "Cache-Control": "no-store" });
        if (!body) return response.end();
        const text = () => (rewrite ? rewrite(body.toString()) : body.toString());
        if (file === "index.html") return response.end(withScripts(text(), this.#scripts));
        response.end(rewrite ? text() : body);
    }

    #hearFault(request, response) {
        let text = "";
        request.on("data", (part) => (text += part));
        request.on("end", () => {
            const { kind, message } = JSON.parse(text);
            this.#onFault(kind, message);
            response.writeHead(204).end();
        });
    }
}

/** The site's own files, by path, as the game reads them: a change to one is served in place of assets.json. */
export async function shippedAssets() {
    return JSON.parse(await shippedFile("assets.json"));
}
