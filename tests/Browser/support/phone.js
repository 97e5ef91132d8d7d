// The game on an emulated phone. It touches the glass, and sees only what any site could: the picture, the analytics
// events, local storage and the console. Points are [x, y] on the 1080 x 1920 stage, from its top left.

import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { SITE_FOLDER } from "./site.js";

const STAGE = { width: 1080, height: 1920 };
const NO_NOTCHES = { left: 0, top: 0, right: 0, bottom: 0 };
/** More than the frames that the page may hold an old picture for, while it paints the art of a new one. */
const STEADY_FRAMES = 31;

export class Phone {
    page;
    devtools;
    /** Console errors, uncaught exceptions and requests to other origins. */
    faults = [];
    expectsFaults = false;
    warnings = [];
    #url;
    #notches = NO_NOTCHES;

    /** `device` adds to the options of the browser's context. The page is not loaded yet. */
    static async switchOn(site, device = {}) {
        const context = await site.browser.newContext({
            viewport: { width: 390, height: 844 },
            deviceScaleFactor: 1, // the pixels are drawn in software
            isMobile: true,
            hasTouch: true,
            locale: "en-GB",
            ...device,
        });
        context.setDefaultTimeout(60_000);
        const page = await context.newPage();
        await page.addInitScript(() => {
            const request = requestAnimationFrame;
            window.nextFrame = () => new Promise(request);
            window.reports = [];
            document.addEventListener("zarnel:analytics", (event) => reports.push(event.detail));
        });
        return new Phone(site.url, page, await context.newCDPSession(page));
    }

    constructor(url, page, devtools) {
        this.#url = url;
        this.page = page;
        this.devtools = devtools;
        page.on("pageerror", (error) => this.faults.push(error.stack || String(error)));
        page.on("console", (line) => ({ error: this.faults, warning: this.warnings })[line.type()]?.push(line.text()));
        page.on("request", (request) => {
            if (new URL(request.url()).origin !== new URL(url).origin) this.faults.push(`fetched ${request.url()}`);
        });
    }

    switchOff() {
        return this.page.context().close();
    }

    /** Stores these before the game first starts. */
    async store(preferences) {
        await this.page.addInitScript((entries) => {
            for (const [key, value] of entries) localStorage[key] ??= value;
        }, Object.entries(preferences));
    }

    stored(key) {
        return this.page.evaluate((key) => localStorage.getItem(key), key);
    }

    /** Serves the game with some fields of its configuration files replaced. */
    async configure(changes) {
        const assets = await this.#shippedFiles();
        for (const [path, fields] of Object.entries(changes)) {
            assets[path] = JSON.stringify({ ...JSON.parse(assets[path]), ...fields });
        }
        await this.page.route("**/assets.json", (route) => route.fulfill({ json: assets }));
    }

    /** Ships `files`, by path, in place of what the game has there. */
    async replaceFiles(files) {
        const assets = { ...(await this.#shippedFiles()), ...files };
        await this.page.route("**/assets.json", (route) => route.fulfill({ json: assets }));
    }

    async #shippedFiles() {
        return JSON.parse(await readFile(join(SITE_FOLDER, "assets.json")));
    }

    async visit() {
        await this.page.goto(this.#url, { waitUntil: "commit" });
    }

    async launch() {
        await this.visit();
        await this.page.locator("#curtain").waitFor({ state: "attached" });
        await this.page.locator("#curtain").waitFor({ state: "hidden" });
    }

    /** The parameters of each analytics event of this name since the page was loaded. */
    reported(name) {
        return this.page.evaluate((name) => reports.filter((it) => it.event === name).map((it) => it.params), name);
    }

    async waitForReport(name) {
        await this.page.waitForFunction((name) => reports.some((it) => it.event === name), name);
    }

    /** In the game's time, which counts no frame as more than a third of a second, however busy the machine is. */
    wait(seconds) {
        return this.page.evaluate(async (left) => {
            for (let last = await nextFrame(); left > 0;) {
                const now = await nextFrame();
                left -= Math.min((now - last) / 1000, 1 / 3);
                last = now;
            }
        }, seconds);
    }

    async setNotches(notches) {
        this.#notches = { ...NO_NOTCHES, ...notches };
        await this.devtools.send("Emulation.setSafeAreaInsetsOverride", { insets: this.#notches });
    }

    /** A page that a test drives is never really hidden. */
    setHidden(hidden) {
        return this.page.evaluate((value) => {
            Object.defineProperty(document, "hidden", { value, configurable: true });
            document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
    }

    /** `type` is touchStart or touchMove with a point, and touchEnd or touchCancel without. */
    async touch(type, point) {
        await this.devtools.send("Input.dispatchTouchEvent", {
            type,
            touchPoints: point ? [this.#onGlass(point)] : [],
        });
        await this.wait(0);
    }

    async tap(point) {
        await this.touch("touchStart", point);
        await this.touch("touchEnd");
    }

    /** Leaves the finger down. */
    async carry(from, to) {
        await this.touch("touchStart", from);
        for (const part of [0.5, 1])
            await this.touch(
                "touchMove",
                from.map((it, i) => it + (to[i] - it) * part),
            );
    }

    async drag(from, to) {
        await this.carry(from, to);
        await this.touch("touchEnd");
    }

    /** A picture of the stage around a point, for telling whether it has changed. */
    async look([x, y], reach = 60) {
        const [from, to] = [-reach, reach].map((it) => this.#onGlass([x + it, y + it]));
        const clip = { ...from, width: to.x - from.x, height: to.y - from.y };
        return (await this.page.screenshot({ clip })).toString("base64");
    }

    /** Counts the display's frames, which a busy machine has fewer of in a second. */
    frames(count) {
        return this.page.evaluate(async (count) => {
            for (let i = 0; i < count; ++i) await nextFrame();
        }, count);
    }

    /** Looks until `isWanted(picture, previousPicture)` holds, and gives that picture. */
    async lookUntil(point, isWanted, { reach, seconds = 30 } = {}) {
        const deadline = Date.now() + seconds * 1000;
        let previous = null;
        for (;;) {
            const picture = await this.look(point, reach);
            if (isWanted(picture, previous)) return picture;
            if (Date.now() > deadline) throw new Error(`the picture at ${point} did not become as it should`);
            previous = picture;
            await this.frames(STEADY_FRAMES);
        }
    }

    /** A picture that has stopped changing. */
    steadyLook(point, reach) {
        return this.lookUntil(point, (picture, previous) => picture === previous, { reach });
    }

    #onGlass([x, y]) {
        const { left, top, right, bottom } = this.#notches;
        const width = this.page.viewportSize().width - left - right;
        const height = this.page.viewportSize().height - top - bottom;
        const scale = Math.min(width / STAGE.width, height / STAGE.height);
        return {
            x: left + width / 2 + (x - STAGE.width / 2) * scale,
            y: top + height / 2 + (y - STAGE.height / 2) * scale,
        };
    }
}
