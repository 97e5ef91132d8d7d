// The built site, on a web server of its own and in a Chromium of its own.

import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { delimiter, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const SITE_FOLDER = fileURLToPath(new URL("../../../build/web/site/", import.meta.url));

const TYPES = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript", ".svg": "image/svg+xml" };
/** Not at the server's root, where a path that is wrongly absolute would go unnoticed. */
const PLACE = "/games/zarnel/";
const SOFTWARE_WEBGL = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];

async function answer(request, response) {
    const file = request.url.replace(PLACE, "") || "index.html";
    const body = request.url.startsWith(PLACE) && (await readFile(join(SITE_FOLDER, file)).catch(() => null));
    response.writeHead(body ? 200 : 404, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" });
    response.end(body || "");
}

function findChromium() {
    const found = process.env.PATH.split(delimiter)
        .map((folder) => join(folder, "chromium"))
        .find(existsSync);
    if (!found) throw new Error("chromium is not on the PATH");
    return found;
}

export async function openSite() {
    const browser = await chromium.launch({ executablePath: findChromium(), args: SOFTWARE_WEBGL });
    const server = createServer(answer);
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return {
        browser,
        url: `http://127.0.0.1:${server.address().port}${PLACE}`,
        async close() {
            await browser.close();
            server.close();
        },
    };
}
