// The three engines that phones use, each through its own driver, behind one small interface: a tab that goes to a
// page, runs a function there, takes a picture of the viewport, and touches it. All else a story does goes through
// the phone's own web server, the same in every engine.
//
// Chromium is driven over its DevTools protocol, Firefox over WebDriver BiDi, and WebKitGTK's MiniBrowser over
// classic WebDriver. Firefox and WebKitGTK draw WebGL only on a display, so they want one (a virtual one will do).

import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createServer } from "node:net";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { Builder } from "selenium-webdriver";
import { Command } from "selenium-webdriver/lib/command.js";
import { FAULT_PATH } from "./site.js";

export const ENGINE_NAMES = ["chromium", "firefox", "webkit"];
const SOFTWARE_WEBGL = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
/** Where Debian's WebKitGTK puts its MiniBrowser, which is on no PATH. */
const MINI_BROWSER_FOLDERS = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1", "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1"];
const TIMEOUT_MILLISECONDS = 60_000;
const NO_DEVTOOLS = "only Chromium's driver speaks the DevTools protocol";
const NO_CANCEL = "W3C actions have no way to cancel a touch";
/** What each engine's driver cannot do, and why, by what a story may need. */
const LACKING = {
    chromium: {},
    firefox: {
        devtools: NO_DEVTOOLS,
        cancelledTouch: NO_CANCEL,
        audioInSteps: "Firefox's OfflineAudioContext cannot be suspended, to be played in steps",
    },
    webkit: {
        devtools: NO_DEVTOOLS,
        cancelledTouch: NO_CANCEL,
        locale: "WebKitGTK gives a page the languages of the system's locale, which a driver cannot set",
    },
};

function onPath(name) {
    const found = process.env.PATH.split(delimiter)
        .map((folder) => join(folder, name))
        .find(existsSync);
    if (!found) throw new Error(`${name} is not on the PATH`);
    return found;
}

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

/**
 * Goes to `url` by the page's own hand, and comes back once the new page is there, however long it then takes to load:
 * these drivers would otherwise wait for its load, which a story may be holding up.
 */
async function navigate(evaluate, url) {
    await evaluate((url) => {
        window.isLeaving = true;
        location.assign(url);
    }, url);
    const deadline = Date.now() + TIMEOUT_MILLISECONDS;
    while (Date.now() < deadline) {
        const arrived = await evaluate(() => !window.isLeaving && location.protocol.startsWith("http")).catch(() => 0);
        if (arrived) return;
        await pause(20);
    }
    throw new Error(`${url} did not open`);
}

/** One browser for each set of options, started when first wanted. */
function lazily(start) {
    const started = new Map();
    const get = (key) => {
        if (!started.has(key)) started.set(key, start(key));
        return started.get(key);
    };
    get.all = () => Promise.all(started.values());
    return get;
}

const chromiumBrowser = lazily(() => chromium.launch({ executablePath: onPath("chromium"), args: SOFTWARE_WEBGL }));

/** `device` adds to the options of a browser context. */
async function openChromium(device, hear) {
    const context = await (await chromiumBrowser("")).newContext({
        viewport: { width: 390, height: 844 },
        deviceScaleFactor: 1, // the pixels are drawn in software
        isMobile: true,
        hasTouch: true,
        locale: "en-GB",
        ...device,
    });
    context.setDefaultTimeout(TIMEOUT_MILLISECONDS);
    const page = await context.newPage();
    const devtools = await context.newCDPSession(page);
    page.on("pageerror", (error) => hear.fault(error.stack || String(error)));
    page.on("console", (line) => hear[{ error: "fault", warning: "warning" }[line.type()]]?.(line.text()));
    page.on("request", (request) => hear.request(request.url()));
    return {
        pointer: "touch",
        page,
        devtools,
        goto: (url) => page.goto(url, { waitUntil: "commit" }),
        evaluate: (script, argument) => page.evaluate(script, argument),
        screenshot: () => page.screenshot(),
        touch: (type, point) => devtools.send("Input.dispatchTouchEvent", { type, touchPoints: point ? [point] : [] }),
        type: (text) => page.keyboard.type(text),
        press: (key) => page.keyboard.press(key),
        close: () => context.close(),
    };
}

/** Firefox takes the languages that a page is told of from its preferences, so each locale has its own. */
const firefoxBrowser = lazily((locale) =>
    puppeteer.launch({
        browser: "firefox",
        executablePath: onPath("firefox-esr"),
        headless: false, // which would leave it without WebGL
        extraPrefsFirefox: {
            "dom.w3c_touch_events.enabled": 1, // as on a phone, rather than as on a computer without a touch screen
            "intl.accept_languages": locale,
            "media.autoplay.default": 0,
            "privacy.reduceTimerPrecision": false, // for frames timed to the microsecond, as in the other engines
            "media.cubeb.force_mock_context": true, // for a machine without a sound card
        },
        protocolTimeout: TIMEOUT_MILLISECONDS,
    }),
);

async function openFirefox({ locale = "en-GB", viewport = { width: 390, height: 844 }, deviceScaleFactor = 1 }, hear) {
    const context = await (await firefoxBrowser(locale)).createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(TIMEOUT_MILLISECONDS);
    await page.setViewport({ ...viewport, deviceScaleFactor });
    page.on("pageerror", (error) => hear.fault(error.stack || String(error)));
    page.on("console", (line) => hear[{ error: "fault", warn: "warning" }[line.type()]]?.(line.text()));
    page.on("request", (request) => hear.request(request.url()));
    const evaluate = (script, argument) => page.evaluate(script, argument);
    let finger = null;
    const touches = {
        touchStart: async ({ x, y }) => (finger = await page.touchscreen.touchStart(x, y)),
        touchMove: ({ x, y }) => finger.move(x, y),
        touchEnd: () => finger.end(),
    };
    return {
        pointer: "touch",
        goto: (url) => navigate(evaluate, url),
        evaluate,
        screenshot: async () => Buffer.from(await page.screenshot({ encoding: "base64" }), "base64"),
        touch: (type, point) => touches[type](point),
        type: (text) => page.keyboard.type(text),
        press: (key) => page.keyboard.press(key),
        close: () => context.close(),
    };
}

function freePort() {
    return new Promise((resolve) => {
        const server = createServer().listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

/**
 * As the page itself can tell: the driver hears none of its console. Each goes to the phone's own server, which
 * outlasts the page.
 */
function reportFaultsToServer(path) {
    const report = (kind, message) => {
        const body = JSON.stringify({ kind, message: String(message) });
        fetch(path, { method: "POST", body, keepalive: true }).catch(() => {});
    };
    for (const [name, kind] of [["error", "fault"], ["warn", "warning"]]) {
        const said = console[name];
        console[name] = (...parts) => {
            report(kind, parts.join(" "));
            said.apply(console, parts);
        };
    }
    addEventListener("error", (event) => report("fault", event.error?.stack ?? event.message));
    addEventListener("unhandledrejection", (event) => report("fault", event.reason?.stack ?? event.reason));
    new PerformanceObserver((entries) => entries.getEntries().forEach(({ name }) => report("request", name))).observe({
        type: "resource",
        buffered: true,
    });
}

/** A W3C action of one input source, as its driver takes it. */
function actionsOf(pointer, steps) {
    const parameters = { pointerType: pointer };
    return [{ type: "pointer", id: pointer === "touch" ? "finger" : "mouse", parameters, actions: steps }];
}

/** Sizes the window so that its viewport is as near `viewport` as the window lets it be. */
async function fitWindow(driver, { width, height }) {
    const inside = () => driver.executeScript("return [innerWidth, innerHeight]");
    await driver.manage().window().setRect({ width, height });
    const [innerWidth, innerHeight] = await inside();
    const rect = await driver.manage().window().getRect();
    await driver.manage().window().setRect({ width: rect.width + width - innerWidth, height: rect.height + height - innerHeight });
}

async function openWebKit({ viewport = { width: 390, height: 844 } }, hear, site) {
    site.addScript(reportFaultsToServer, FAULT_PATH);
    const port = await freePort();
    const service = spawn(onPath("WebKitWebDriver"), [`--port=${port}`], { stdio: "ignore" });
    const binary = join(MINI_BROWSER_FOLDERS.find(existsSync) ?? MINI_BROWSER_FOLDERS[0], "MiniBrowser");
    const capabilities = {
        browserName: "MiniBrowser",
        pageLoadStrategy: "none",
        "webkitgtk:browserOptions": { binary, args: ["--automation"] },
    };
    let driver;
    for (let tries = 0; !driver; ++tries) {
        driver = await new Builder()
            .usingServer(`http://127.0.0.1:${port}`)
            .withCapabilities(capabilities)
            .build()
            .catch((error) => (tries < 50 ? pause(100).then(() => null) : Promise.reject(error)));
    }
    await driver.manage().setTimeouts({ script: TIMEOUT_MILLISECONDS });
    await fitWindow(driver, viewport);
    // Its driver takes touch actions, but gives the page the mouse's events for them: so it is driven as a mouse.
    const pointer = "mouse";
    const act = (steps) => driver.execute(new Command("actions").setParameter("actions", actionsOf(pointer, steps)));
    const at = ({ x, y }) => ({ type: "pointerMove", duration: 0, x: Math.round(x), y: Math.round(y) });
    const touches = {
        touchStart: (point) => act([at(point), { type: "pointerDown", button: 0 }]),
        touchMove: (point) => act([at(point)]),
        touchEnd: () => act([{ type: "pointerUp", button: 0 }]),
    };
    const evaluate = async (script, argument) => {
        const answer = await driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${script})(arguments[0]))
                .then((value) => done({ value }), (error) => done({ error: String(error?.stack ?? error) }));`,
            argument,
        );
        if (answer && "error" in answer) throw new Error(answer.error);
        return answer?.value;
    };
    const keys = (text) => [...text].flatMap((key) => [{ type: "keyDown", value: key }, { type: "keyUp", value: key }]);
    const typeKeys = (text) =>
        driver.execute(new Command("actions").setParameter("actions", [{ type: "key", id: "keys", actions: keys(text) }]));
    return {
        pointer,
        goto: (url) => navigate(evaluate, url),
        evaluate,
        screenshot: async () => Buffer.from(await driver.takeScreenshot(), "base64"),
        touch: (type, point) => touches[type](point),
        type: typeKeys,
        press: (key) => typeKeys({ Enter: "\uE007", Backspace: "\uE003" }[key] ?? key),
        close: async () => {
            await driver.quit().catch(() => {});
            service.kill();
        },
    };
}

/** Why the engine cannot do `need`, or null when it can. */
export function lacks(name, need) {
    return LACKING[name][need] ?? null;
}

const OPENERS = { chromium: openChromium, firefox: openFirefox, webkit: openWebKit };

/** The engine that this run of the stories is for, as `ZARNEL_ENGINE` names it; Chromium by default. */
export function engineName() {
    const name = process.env.ZARNEL_ENGINE || "chromium";
    if (!ENGINE_NAMES.includes(name)) throw new Error(`no engine is called ${name}: ${ENGINE_NAMES.join(", ")}`);
    return name;
}

/** A new tab, with storage of its own. `hear` takes its faults, warnings and the requests that it makes. */
export function openTab(name, device, hear, site) {
    return OPENERS[name](device, hear, site);
}

export async function closeBrowsers() {
    for (const browser of [...(await chromiumBrowser.all()), ...(await firefoxBrowser.all())]) await browser.close();
}
