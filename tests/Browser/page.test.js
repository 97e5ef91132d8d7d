import assert from "node:assert/strict";
import * as shop from "./support/shop.js";
import { story } from "./support/story.js";

const canvasSize = (phone) => phone.page.locator("#screen").evaluate(({ width, height }) => [width, height]);

async function shown(phone, id) {
    await phone.page.locator(id).waitFor();
    return phone.page.locator(id).textContent();
}

story(
    "it fills the screen at the pixel ratio, follows a rotation and a new ratio, and keeps clear of a notch",
    async (phone) => {
        await phone.launch();
        assert.deepEqual(await canvasSize(phone), [780, 1688]);

        await phone.page.setViewportSize({ width: 844, height: 390 });
        await phone.setNotches({ left: 300, bottom: 60 }); // so deep that the button would be missed without it
        await phone.page.waitForFunction(() => document.getElementById("screen").width === 1688);
        assert.deepEqual(await canvasSize(phone), [1688, 780]);

        // As on a move to a screen of another pixel ratio: the page keeps its size in its own pixels.
        const metrics = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true };
        await phone.devtools.send("Emulation.setDeviceMetricsOverride", metrics);
        await phone.page.waitForFunction(() => document.getElementById("screen").width === 2532);
        assert.deepEqual(await canvasSize(phone), [2532, 1170]);
        await phone.tap(shop.START_BUTTON);
        await phone.waitForReport("game_start_from_menu");
    },
    { deviceScaleFactor: 2 },
);

story("the picture comes back after the WebGL context is lost, and a lasting loss is told of", async (phone) => {
    await phone.launch();
    const before = await phone.steadyLook(shop.LANGUAGE_BUTTON);
    const switcher = await phone.page
        .locator("#screen")
        .evaluateHandle((canvas) => canvas.getContext("webgl").getExtension("WEBGL_lose_context"));
    const loseAndRestore = async (isMessageShown) => {
        await switcher.evaluate((it) => it.loseContext());
        await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => picture !== before);
        if (isMessageShown) assert.match(await shown(phone, "#failure"), /stopped working/);
        await switcher.evaluate((it) => it.restoreContext());
        await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => picture === before);
        assert.ok(await phone.page.locator("#curtain").isHidden());
    };
    await loseAndRestore(false);
    await loseAndRestore(true);
    await phone.tap(shop.START_BUTTON);
    await phone.waitForReport("game_start_from_menu");
});

story("a context that is lost again while the picture is being set up comes back all the same", async (phone) => {
    await phone.launch();
    const before = await phone.steadyLook(shop.LANGUAGE_BUTTON);
    const switcher = await phone.page.locator("#screen").evaluateHandle((canvas) => {
        const switcher = canvas.getContext("webgl").getExtension("WEBGL_lose_context");
        // As when the graphics processor is reset twice in a row: the second time, as the game makes its shaders.
        const restored = () => {
            const { prototype } = WebGLRenderingContext;
            const { createShader } = prototype;
            prototype.createShader = function (...details) {
                prototype.createShader = createShader;
                switcher.loseContext();
                return createShader.apply(this, details);
            };
        };
        canvas.addEventListener("webglcontextrestored", restored, { once: true });
        return switcher;
    });
    for (const change of ["loseContext", "restoreContext", "restoreContext"]) {
        await switcher.evaluate((it, change) => it[change](), change);
        await phone.frames(10);
    }
    await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => picture === before);
    assert.ok(await phone.page.locator("#failure").isHidden());
});

story("a picture whose canvas loses its context before it is handed over is painted again", async (phone) => {
    await phone.page.route("**/main.js", (route) => route.fulfill({ contentType: "text/javascript", body: "" }));
    await phone.visit();
    const answers = await phone.page.evaluate(async () => {
        const { Easel } = await import("./drawing/easel.js");
        const easel = new Easel(null);
        const imprint = { size: { x: 8, y: 8 }, origin: { x: 1, y: 1 }, scale: { x: 1, y: 1 }, mayBeKept: true };
        const square = { kind: "square", isReady: () => true, draw: (context) => context.fillRect(0, 0, 6, 6) };
        const canvases = new Set(document.querySelectorAll("#workshop canvas"));
        easel.paint("square", imprint, square);
        easel.paintWaiting(1000);
        // As a browser loses it: what the canvas held is gone, and it says so.
        const [painted] = [...document.querySelectorAll("#workshop canvas")].filter((it) => !canvases.has(it));
        painted.width = 0;
        painted.dispatchEvent(new Event("contextlost"));
        const afterLoss = easel.take("square");
        easel.paintWaiting(1000);
        const [holder] = [...document.querySelectorAll("#workshop canvas")].filter((it) => it.width === 8);
        const reader = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
        reader.drawImage(holder, 0, 0);
        return [afterLoss, easel.take("square"), reader.getImageData(3, 3, 1, 1).data[3]];
    });
    assert.deepEqual(answers, [null, true, 255]);
});

/** Each makes the page wait longer for its art than a browser that is often idle would. */
const IDLE_TROUBLES = {
    "a browser without idle callbacks": () => (window.requestIdleCallback = undefined),
    "a page whose idle moments are always too short": () => {
        const moment = { didTimeout: false, timeRemaining: () => 1 };
        window.requestIdleCallback = (work) => setTimeout(() => work(moment), 10);
    },
};
for (const [trouble, cause] of Object.entries(IDLE_TROUBLES)) {
    story(`the art still comes to ${trouble}`, async (phone) => {
        await phone.launch();
        const whole = await phone.steadyLook(shop.LANGUAGE_BUTTON);
        await phone.page.addInitScript(cause);
        await phone.launch();
        await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => picture === whole, { seconds: 10 });
    });
}

story("the work between frames shares each idle moment as it would share moments of its own", async (phone) => {
    phone.expectsFaults = true; // a work that fails is still told of
    await phone.page.addInitScript(() => {
        window.moments = [];
        window.requestIdleCallback = (run, options) => window.moments.push({ run, isTimed: options?.timeout > 0 });
    });
    await phone.page.route("**/main.js", (route) => route.fulfill({ contentType: "text/javascript", body: "" }));
    await phone.visit();
    const seen = await phone.page.evaluate(async () => {
        const { betweenFrames } = await import("./idle.js");
        const [done, failures] = [[], []];
        window.addEventListener("error", (event) => failures.push(event.message));
        const give = (deadline) => window.moments.splice(0).forEach(({ run }) => run(deadline));
        const timeOut = () => {
            const timed = window.moments.filter(({ isTimed }) => isTimed);
            window.moments = window.moments.filter((moment) => !timed.includes(moment));
            timed.forEach(({ run }) => run({ didTimeout: true, timeRemaining: () => 0 }));
        };
        const note = (name) => () => done.push(name);

        // A moment that is already over when it comes still goes to the first that waits.
        betweenFrames(note("first"));
        betweenFrames(note("second"));
        give({ didTimeout: false, timeRemaining: () => 0 });
        const afterSpentMoment = [...done];
        // One that fails holds up none of the others.
        betweenFrames(() => {
            throw new Error("a work that fails");
        });
        betweenFrames(note("after the failure"));
        give({ didTimeout: false, timeRemaining: () => 10 });
        // A moment given for a timeout goes to the work that asked for it, and to no other.
        betweenFrames(note("untimed"));
        betweenFrames(note("timed"), { timeout: 50 });
        timeOut();
        await new Promise((resolve) => setTimeout(resolve, 0));
        return { afterSpentMoment, done, failures };
    });
    assert.deepEqual(seen.afterSpentMoment, ["first"]);
    assert.deepEqual(seen.done, ["first", "second", "after the failure", "timed"]);
    assert.equal(seen.failures.length, 1);
    assert.match(seen.failures[0], /a work that fails/);
});

story(
    "the first language is the browser's",
    async (phone) => {
        const buttonWith = async (choice) => {
            await phone.page.evaluate((entries) => {
                localStorage.clear(); // and so the list of the game's keys, which does not name these
                Object.assign(localStorage, entries);
            }, choice);
            await phone.launch();
            return phone.steadyLook(shop.LANGUAGE_BUTTON);
        };
        await phone.launch();
        const unchosen = await buttonWith({});
        assert.ok(unchosen === (await buttonWith({ lang_user_set: 1, lang_code: "ja" })));
        assert.ok(unchosen !== (await buttonWith({ lang_code: "en" })));
    },
    { locale: "ja-JP" },
);

story("a progress bar shows while it loads, and the title does not wait for the sound", async (phone) => {
    await phone.page.route("**/*.ogg", () => {});
    const held = new Promise((resolve) => phone.page.route("**/zarnel.wasm", resolve));
    await phone.visit();
    await phone.page.waitForFunction(() => document.getElementById("progress")?.value > 0.3);
    assert.ok(await phone.page.locator("#progress").evaluate((bar) => bar.value < 1 && bar.checkVisibility()));

    await (await held).continue();
    await phone.page.locator("#curtain").waitFor({ state: "hidden" });
    await shop.enterPlay(phone);
});

const BROKEN_STORAGE = {
    blocked: () => {
        Object.defineProperty(window, "localStorage", {
            get() {
                throw new DOMException("Access is denied", "SecurityError");
            },
        });
    },
    full: () => {
        for (let size = 1 << 23; size >= 1; size /= 2) {
            try {
                localStorage.ballast = (localStorage.ballast ?? "") + "x".repeat(size);
            } catch {}
        }
    },
};
for (const [state, breakStorage] of Object.entries(BROKEN_STORAGE)) {
    story(`storage that is ${state} gives a warning, and play goes on`, async (phone) => {
        await phone.page.addInitScript(breakStorage);
        await phone.launch();
        await phone.tap(shop.START_BUTTON);
        await phone.waitForReport("level_enter");
        assert.match(await phone.page.locator("#warning").textContent(), /not being saved/);
        assert.match(phone.warnings.join(), /Save failed/);
    });
}

story("the game touches only its own keys, and takes up a game that was saved before it listed them", async (phone) => {
    await phone.page.route("**/main.js", (route) => route.fulfill({ contentType: "text/javascript", body: "" }));
    await phone.visit();
    const seen = await phone.page.evaluate(async () => {
        const { Storage } = await import("./storage.js");
        Object.assign(localStorage, { theme: "dark", lang_code: "ja", zarn_save: "{}", zarn_tutorial_step_1: "1" });
        const read = () => Object.fromEntries(new Storage(() => {}).read());
        const earlier = read();

        const storage = new Storage(() => {});
        const everything = Object.fromEntries(storage.read().map(([key]) => [key, null]));
        const problem = storage.write({ ...everything, zarn_new: 2, own_key: "a" });
        const later = read();
        // The site's own, under a name that the game uses too: no other tab of the game has written it.
        localStorage.lang_code = "fr";
        const sharedNameProblem = storage.write({ lang_code: "en" });
        const shared = read().lang_code;
        // And the site deletes it: the game still lists it, so no other tab of the game has erased it.
        localStorage.removeItem("lang_code");
        const deletedBySiteProblem = storage.write({ lang_code: "ja" });
        return {
            earlier,
            problem,
            later,
            site: localStorage.theme,
            sharedNameProblem,
            shared,
            deletedBySiteProblem,
            afterDeletion: read().lang_code,
        };
    });
    assert.deepEqual(seen, {
        earlier: { lang_code: "ja", zarn_save: "{}", zarn_tutorial_step_1: 1 },
        problem: null,
        later: { zarn_new: 2, own_key: "a" },
        site: "dark",
        sharedNameProblem: null,
        shared: "en",
        deletedBySiteProblem: null,
        afterDeletion: "ja",
    });
});

const missing = (file) => (phone) => phone.page.route(`**/${file}`, (route) => route.fulfill({ status: 404 }));
const withoutWebGl = (phone) => phone.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
const withoutWebAssembly = (phone) => phone.page.addInitScript(() => delete window.WebAssembly);
const misconfigured = (phone) => phone.configure({ "config/game.json": { noodles: 7 } });
const withBrokenLogo = (phone) => phone.replaceFiles({ "art/title/logo.svg": "<svg" });
for (const [trouble, cause, element, message] of [
    ["no WebGL", withoutWebGl, "#failure", /needs WebGL/],
    ["no WebAssembly", withoutWebAssembly, "#failure", /needs WebAssembly/],
    ["a missing script", missing("loop.js"), "#failure", /could not be loaded/],
    ["a missing program", missing("zarnel.wasm"), "#failure", /could not be loaded.*zarnel\.wasm/],
    ["a malformed asset", misconfigured, "#failure", /could not be loaded.*game\.json/],
    ["an image that cannot be drawn", withBrokenLogo, "#failure", /logo\.svg/],
    ["a missing tune", missing("menu_tune.ogg"), "#warning", /sound could not be loaded/],
]) {
    story(`${trouble} gives a readable message`, async (phone) => {
        phone.expectsFaults = true;
        await cause(phone);
        await phone.visit();
        assert.match(await shown(phone, element), message);
    });
}

story("a style that fails to load is told of, and the game does not start over the message", async (phone) => {
    phone.expectsFaults = true;
    const fetched = [];
    phone.page.on("request", (request) => fetched.push(request.url()));
    await missing("style.css")(phone);
    await phone.visit();
    await phone.page.waitForLoadState("load"); // the modules have run
    await phone.frames(10);
    assert.match(await shown(phone, "#failure"), /could not be loaded/);
    assert.ok(await phone.page.locator("#curtain").isVisible());
    assert.deepEqual(fetched.filter((url) => url.endsWith(".wasm")), []);
});

for (const [locale, language, words] of [
    ["ja-JP", "ja", /ゲームを読み込めませんでした/],
    ["zh-TW", "zh-Hant", /無法載入遊戲/],
]) {
    story(
        `a script that fails to load is told of in the browser's language (${locale})`,
        async (phone) => {
            phone.expectsFaults = true;
            await missing("loop.js")(phone);
            await phone.visit();
            assert.match(await shown(phone, "#failure"), words);
            assert.equal(await phone.page.locator("#failure").getAttribute("lang"), language);
        },
        { locale },
    );
}

/** As an older iPhone reads the page: it zooms whatever the viewport tag says, and does not know `touch-action`. */
async function heedingNeitherTagNorStyle(phone) {
    const rewrite = (url, contentType, change) =>
        phone.page.route(url, async (route) => {
            const body = await (await route.fetch()).text();
            await route.fulfill({ contentType, body: change(body) });
        });
    await rewrite(/\/$/, "text/html", (page) => page.replace(/maximum-scale=1, user-scalable=no, /, ""));
    await rewrite("**/style.css", "text/css", (style) => style.replaceAll("touch-action: none;", ""));
}

story(
    "two fingers do not zoom the loading screen, though neither the viewport tag nor the style stops them",
    async (phone) => {
        await heedingNeitherTagNorStyle(phone);
        await phone.page.route("**/main.js", () => {}); // the modules are still on their way
        await phone.visit();
        await phone.page.locator("script[type=module]").waitFor({ state: "attached" }); // all that comes before has run
        const heeded = () => [getComputedStyle(document.body).touchAction, /user-scalable/.test(document.head.innerHTML)];
        assert.deepEqual(await phone.page.evaluate(heeded), ["auto", false]);

        const fingers = (apart) => [195 - apart / 2, 195 + apart / 2].map((x, id) => ({ x, y: 300, id }));
        await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(40) });
        for (let apart = 60; apart <= 300; apart += 20) {
            await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(apart) });
        }
        await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await phone.frames(10);
        assert.equal(await phone.page.evaluate(() => visualViewport.scale), 1);
    },
);

story("Chinese, Japanese and Korean take an ellipsis from their own face, and letters from the game's", async (phone) => {
    await phone.launch();
    const widths = await phone.page.evaluate(async () => {
        const { fontOf } = await import("./drawing/fonts.js");
        const easel = document.createElement("canvas").getContext("2d");
        const width = (text, locale) => {
            easel.font = fontOf({ bold: false }, locale);
            return easel.measureText(text).width;
        };
        return ["en", "zh-Hans", "zh-Hant", "ja", "ko"].map((locale) => [width("…", locale), width("Lv 21", locale)]);
    });
    const [[ellipsis, letters], ...eastAsian] = widths;
    assert.ok(ellipsis < 50, `${ellipsis}`); // Quicksand's, at 64 to an em
    for (const [theirs, ours] of eastAsian) {
        assert.ok(Math.abs(theirs - 64) < 0.5, `${theirs}`); // as wide as an ideograph
        assert.equal(ours, letters);
    }
});
