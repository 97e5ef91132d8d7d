// The game on an emulated phone, in any of the engines. It touches the glass, and sees only what any site could: the
// picture, the analytics events, local storage and the console. Points are [x, y] on the 1080 x 1920 stage, from its
// top left.
//
// What differs between the engines is in engines.js; a story that needs what one engine's driver lacks asks
// `lacks` in engines.js for the reason. What the site serves is changed on the phone's own server, in every engine alike.

import { PNG } from "pngjs";
import { closeBrowsers, engineName, openTab } from "./engines.js";
import { Site, shippedAssets } from "./site.js";

const STAGE = { width: 1080, height: 1920 };
const NO_NOTCHES = { left: 0, top: 0, right: 0, bottom: 0 };
/** More than the frames that the page may hold an old picture for, while it paints the art of a new one. */
const STEADY_FRAMES = 31;
const WAIT_SECONDS = 60;

/** Runs on every page before its own scripts. */
function listenToThePage() {
    const request = requestAnimationFrame;
    window.nextFrame = () => new Promise(request);
    window.reports = [];
    document.addEventListener("zarnel:analytics", (event) => reports.push(event.detail));
}

/** What the page makes itself, as an image from its own text, comes from nowhere. */
const isForeign = (url, site) => /^https?:/.test(url) && new URL(url).origin !== new URL(site).origin;

/** Most that a colour may be off by, in one of its channels, in pictures that are the same: Firefox rounds its art's
 * colours a little differently each time that it paints it. */
const ROUNDING = 2;

/** Whether two pictures of `look` are the same, but for rounding. */
export function alike(picture, other) {
    const [one, two] = [picture, other].map((it) => Buffer.from(it, "base64"));
    return one.length === two.length && one.every((value, i) => Math.abs(value - two[i]) <= ROUNDING);
}

export { closeBrowsers };

export class Phone {
    engine;
    /** Console errors, uncaught exceptions and requests to other origins. */
    faults = [];
    expectsFaults = false;
    warnings = [];
    /** Whether it has been touched, and so whether by a finger or by the mouse. */
    hasTouched = false;
    #site;
    #tab;
    #notches = NO_NOTCHES;

    /** `device` adds to the options of the browser's context: a viewport, a pixel ratio, a locale. */
    static async switchOn(device = {}, engine = engineName()) {
        const phone = new Phone(engine);
        const hear = {
            fault: (text) => phone.faults.push(text),
            warning: (text) => phone.warnings.push(text),
            request: (url) => isForeign(url, phone.url) && phone.faults.push(`fetched ${url}`),
        };
        phone.#site = await Site.open((kind, text) => hear[kind](text));
        phone.#tab = await openTab(phone.engine, device, hear, phone.#site);
        phone.addInitScript(listenToThePage);
        return phone;
    }

    constructor(engine) {
        this.engine = engine;
    }

    get url() {
        return this.#site.url;
    }

    /** "touch", or "mouse" where the engine's driver can only point. */
    get pointer() {
        return this.#tab.pointer;
    }

    /** Chromium's own page and DevTools session, for what only it can do: a story that uses them needs "devtools". */
    get page() {
        return this.#tab.page;
    }

    get devtools() {
        return this.#tab.devtools;
    }

    async switchOff() {
        await this.#tab.close();
        this.#site.close();
    }

    /** Runs `script(argument)` on the page, and gives what it comes to. */
    evaluate(script, argument) {
        return this.#tab.evaluate(script, argument);
    }

    /** Runs `script(argument)` on each page that loads from now on, before the page's own scripts. */
    addInitScript(script, argument) {
        this.#site.addScript(script, argument);
    }

    /** See `Site.serve`. */
    serve(match, answer) {
        this.#site.serve(match, answer);
    }

    /** Holds back each request for `match` until the promise that it gives is resolved: it resolves to a release. */
    holdBack(match) {
        return new Promise((heard) =>
            this.serve(match, () => new Promise((release) => heard(() => release("ship")))),
        );
    }

    /** Polls until `condition(argument)` holds on the page, and gives what it came to. */
    async waitUntil(condition, argument, seconds = WAIT_SECONDS) {
        const deadline = Date.now() + seconds * 1000;
        for (;;) {
            const value = await this.evaluate(condition, argument).catch(() => false); // the page may be changing
            if (value) return value;
            if (Date.now() > deadline) throw new Error(`this did not come about: ${condition}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    isVisible(selector) {
        return this.evaluate((selector) => {
            const element = document.querySelector(selector);
            return Boolean(element) && element.getClientRects().length > 0 && getComputedStyle(element).visibility !== "hidden";
        }, selector);
    }

    /** The text of an element, once it shows. */
    async shown(selector) {
        await this.waitUntil((selector) => document.querySelector(selector)?.getClientRects().length > 0, selector);
        return this.evaluate((selector) => document.querySelector(selector).textContent, selector);
    }

    /** Stores these before the game first starts. */
    store(preferences) {
        this.addInitScript((entries) => {
            for (const [key, value] of entries) localStorage[key] ??= value;
        }, Object.entries(preferences));
    }

    stored(key) {
        return this.evaluate((key) => localStorage.getItem(key), key);
    }

    /** Serves the game with some fields of its configuration files replaced. */
    async configure(changes) {
        const assets = await shippedAssets();
        for (const [path, fields] of Object.entries(changes)) {
            assets[path] = JSON.stringify({ ...JSON.parse(assets[path]), ...fields });
        }
        this.serve("assets.json", { body: JSON.stringify(assets), type: "application/json" });
    }

    /** Ships `files`, by path, in place of what the game has there. */
    async replaceFiles(files) {
        const assets = { ...(await shippedAssets()), ...files };
        this.serve("assets.json", { body: JSON.stringify(assets), type: "application/json" });
    }

    async visit() {
        await this.#tab.goto(this.url);
    }

    async launch() {
        await this.visit();
        await this.waitUntil(() => document.getElementById("curtain") !== null);
        await this.curtainLifted();
    }

    /** Once the game shows. */
    curtainLifted() {
        return this.waitUntil(() => document.getElementById("curtain").getClientRects().length === 0);
    }

    /** The parameters of each analytics event of this name since the page was loaded. */
    reported(name) {
        return this.evaluate((name) => reports.filter((it) => it.event === name).map((it) => it.params), name);
    }

    async waitForReport(name) {
        await this.waitUntil((name) => reports.some((it) => it.event === name), name);
    }

    /** In the game's time, which counts no frame as more than a third of a second, however busy the machine is. */
    wait(seconds) {
        return this.evaluate(async (left) => {
            for (let last = await nextFrame(); left > 0; ) {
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
        return this.evaluate((value) => {
            Object.defineProperty(document, "hidden", { value, configurable: true });
            document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
    }

    /** `type` is touchStart or touchMove with a point, and touchEnd or touchCancel without. */
    async touch(type, point) {
        this.hasTouched = true;
        await this.#tab.touch(type, point && (await this.#onGlass(point)));
        await this.wait(0);
    }

    async tap(point) {
        await this.touch("touchStart", point);
        await this.touch("touchEnd");
    }

    /** Leaves the finger down. */
    async carry(from, to) {
        await this.touch("touchStart", from);
        for (const part of [0.5, 1]) {
            await this.touch(
                "touchMove",
                from.map((it, i) => it + (to[i] - it) * part),
            );
        }
    }

    async drag(from, to) {
        await this.carry(from, to);
        await this.touch("touchEnd");
    }

    typeText(text) {
        return this.#tab.type(text);
    }

    pressKey(key) {
        return this.#tab.press(key);
    }

    /** The viewport as a picture, with its pixels in `data`, four bytes each. */
    async picture() {
        return PNG.sync.read(await this.#tab.screenshot());
    }

    /** The colour, [r, g, b], at each of these points of the stage. */
    async coloursAt(points) {
        const picture = await this.picture();
        const ratio = picture.width / (await this.evaluate(() => innerWidth));
        const colours = [];
        for (const point of points) {
            const { x, y } = await this.#onGlass(point);
            const at = 4 * (Math.floor(y * ratio) * picture.width + Math.floor(x * ratio));
            colours.push([...picture.data.subarray(at, at + 3)]);
        }
        return colours;
    }

    /** A picture of the stage around a point, for telling whether it has changed. */
    async look([x, y], reach = 60) {
        const picture = await this.picture();
        const ratio = picture.width / (await this.evaluate(() => innerWidth));
        const [from, to] = await Promise.all([-reach, reach].map((it) => this.#onGlass([x + it, y + it])));
        const rows = [];
        for (let row = Math.floor(from.y * ratio); row < Math.ceil(to.y * ratio); ++row) {
            const start = 4 * (row * picture.width + Math.floor(from.x * ratio));
            rows.push(picture.data.subarray(start, start + 4 * Math.ceil((to.x - from.x) * ratio)));
        }
        return Buffer.concat(rows).toString("base64");
    }

    /** Counts the display's frames, which a busy machine has fewer of in a second. */
    frames(count) {
        return this.evaluate(async (count) => {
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
        return this.lookUntil(point, (picture, previous) => previous !== null && alike(picture, previous), { reach });
    }

    /** Where a point of the stage is in the viewport, in CSS pixels. */
    async #onGlass([x, y]) {
        const { left, top, right, bottom } = this.#notches;
        const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
        const width = innerWidth - left - right;
        const height = innerHeight - top - bottom;
        const scale = Math.min(width / STAGE.width, height / STAGE.height);
        return {
            x: left + width / 2 + (x - STAGE.width / 2) * scale,
            y: top + height / 2 + (y - STAGE.height / 2) * scale,
        };
    }
}
