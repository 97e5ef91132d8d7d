import assert from "node:assert/strict";
import * as shop from "./support/shop.js";
import { alike } from "./support/phone.js";
import { story } from "./support/story.js";

const canvasSize = (phone) =>
    phone.evaluate(() => {
        const { width, height } = document.getElementById("screen");
        return [width, height];
    });
const emptyMain = (phone) => phone.serve("main.js", { body: "", type: "text/javascript" });

story(
    "it fills the screen at the pixel ratio, follows a rotation and a new ratio, and keeps clear of a notch",
    async (phone) => {
        await phone.launch();
        assert.deepEqual(await canvasSize(phone), [780, 1688]);

        await phone.page.setViewportSize({ width: 844, height: 390 });
        await phone.setNotches({ left: 300, bottom: 60 }); // so deep that the button would be missed without it
        await phone.waitUntil(() => document.getElementById("screen").width === 1688);
        assert.deepEqual(await canvasSize(phone), [1688, 780]);

        // As on a move to a screen of another pixel ratio: the page keeps its size in its own pixels.
        const metrics = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true };
        await phone.devtools.send("Emulation.setDeviceMetricsOverride", metrics);
        await phone.waitUntil(() => document.getElementById("screen").width === 2532);
        assert.deepEqual(await canvasSize(phone), [2532, 1170]);
        await phone.tap(shop.START_BUTTON);
        await phone.waitForReport("game_start_from_menu");
    },
    { device: { deviceScaleFactor: 2 }, needs: ["devtools"] }, // to turn the phone, and move it to another screen
);

story("the picture comes back after the WebGL context is lost, and a lasting loss is told of", async (phone) => {
    await phone.launch();
    const before = await phone.steadyLook(shop.LANGUAGE_BUTTON);
    await phone.evaluate(() => {
        window.switcher = document.getElementById("screen").getContext("webgl").getExtension("WEBGL_lose_context");
    });
    const loseAndRestore = async (isMessageShown) => {
        await phone.evaluate(() => switcher.loseContext());
        await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => !alike(picture, before));
        if (isMessageShown) assert.match(await phone.shown("#failure"), /stopped working/);
        await phone.evaluate(() => switcher.restoreContext());
        await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => alike(picture, before));
        assert.ok(!(await phone.isVisible("#curtain")));
    };
    await loseAndRestore(false);
    await loseAndRestore(true);
    await phone.tap(shop.START_BUTTON);
    await phone.waitForReport("game_start_from_menu");
});

story("a context that is lost again while the picture is being set up comes back all the same", async (phone) => {
    await phone.launch();
    const before = await phone.steadyLook(shop.LANGUAGE_BUTTON);
    await phone.evaluate(() => {
        const canvas = document.getElementById("screen");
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
        window.losses = 0;
        canvas.addEventListener("webglcontextlost", () => ++window.losses);
        window.switcher = switcher;
    });
    // Each after the browser has told of the loss before it: a context that is not lost yet cannot be restored.
    for (const [change, losses] of [["loseContext", 1], ["restoreContext", 2], ["restoreContext", 2]]) {
        await phone.evaluate((change) => switcher[change](), change);
        await phone.waitUntil((losses) => window.losses >= losses, losses);
        await phone.frames(10);
    }
    await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => alike(picture, before));
    assert.ok(!(await phone.isVisible("#failure")));
    await phone.tap(shop.START_BUTTON); // and it still plays
    await phone.waitForReport("game_start_from_menu");
});

story("a picture whose canvas loses its context before it is handed over is painted again", async (phone) => {
    emptyMain(phone);
    await phone.visit();
    const answers = await phone.evaluate(async () => {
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

story("art that is drawn at a shape other than its own fills that shape, and is not fitted inside it", async (phone) => {
    emptyMain(phone);
    await phone.visit();
    const across = await phone.evaluate(async () => {
        const { Easel } = await import("./drawing/easel.js");
        const { Illustrator } = await import("./drawing/illustrator.js");
        const tall = `<svg xmlns="http://www.w3.org/2000/svg" width="10" height="90" viewBox="0 0 10 90">
            <rect width="10" height="90" fill="#0000ff"/></svg>`;
        const easel = new Easel(null);
        const illustrator = new Illustrator({ "tall.svg": tall }, easel);
        // Nine times as wide and a third as high: a band, as a sky is stretched across the screen.
        const band = () => illustrator.paint("band", "tall.svg", 90, 30, 0, 0, 9, 1 / 3, false);
        for (let pixels = null; ; await new Promise((resolve) => setTimeout(resolve, 20))) {
            band();
            easel.paintWaiting(1000);
            pixels = easel.take("band");
            if (pixels) return [2, 45, 87].map((x) => [...pixels.subarray(4 * (15 * 90 + x), 4 * (15 * 90 + x) + 4)]);
        }
    });
    assert.deepEqual(across, [[0, 0, 255, 255], [0, 0, 255, 255], [0, 0, 255, 255]]);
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
        phone.addInitScript(cause);
        await phone.launch();
        await phone.lookUntil(shop.LANGUAGE_BUTTON, (picture) => alike(picture, whole), { seconds: 10 });
    });
}

story("the work between frames shares each idle moment as it would share moments of its own", async (phone) => {
    phone.expectsFaults = true; // a work that fails is still told of
    phone.addInitScript(() => {
        window.moments = [];
        window.requestIdleCallback = (run, options) => window.moments.push({ run, isTimed: options?.timeout > 0 });
    });
    emptyMain(phone);
    await phone.visit();
    const seen = await phone.evaluate(async () => {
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
            await phone.evaluate((entries) => {
                localStorage.clear(); // and so the list of the game's keys, which does not name these
                Object.assign(localStorage, entries);
            }, choice);
            await phone.launch();
            return phone.steadyLook(shop.LANGUAGE_BUTTON);
        };
        await phone.launch();
        const unchosen = await buttonWith({});
        assert.ok(alike(unchosen, await buttonWith({ lang_user_set: 1, lang_code: "ja" })));
        assert.ok(!alike(unchosen, await buttonWith({ lang_code: "en" })));
    },
    { device: { locale: "ja-JP" }, needs: ["locale"] },
);

story("a progress bar shows while it loads, and the title does not wait for the sound", async (phone) => {
    phone.serve(/\.ogg$/, "stall");
    const held = phone.holdBack("zarnel.wasm");
    await phone.visit();
    await phone.waitUntil(() => document.getElementById("progress")?.value > 0.3);
    assert.ok(await phone.evaluate(() => document.getElementById("progress").value < 1));
    assert.ok(await phone.isVisible("#progress"));

    (await held)();
    await phone.curtainLifted();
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
        phone.addInitScript(breakStorage);
        await phone.launch();
        await phone.tap(shop.START_BUTTON);
        await phone.waitForReport("level_enter");
        assert.match(await phone.shown("#warning"), /not being saved/);
        assert.match(phone.warnings.join(), /Save failed/);
    });
}

story("a saved game that is junk is told of on the console, and play goes on", async (phone) => {
    phone.store({ zarn_save: "{ not a saved game" });
    await phone.launch();
    await phone.tap(shop.START_BUTTON);
    await phone.waitForReport("level_enter");
    assert.deepEqual(await phone.reported("level_enter"), [{ level_number: 1, hearts_target: 5, max_accessible_level: 110 }]);
    assert.match(phone.warnings.join(), /Load failed/);
});

story("the game touches only its own keys, and takes up a game that was saved before it listed them", async (phone) => {
    emptyMain(phone);
    await phone.visit();
    const seen = await phone.evaluate(async () => {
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

const missing = (file) => (phone) => phone.serve(file, { status: 404 });
const withoutWebGl = (phone) => phone.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
const withoutWebAssembly = (phone) => phone.addInitScript(() => delete window.WebAssembly);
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
        assert.match(await phone.shown(element), message);
    });
}

story("a style that fails to load is told of, and the game does not start over the message", async (phone) => {
    phone.expectsFaults = true;
    const fetched = [];
    phone.serve(/\.wasm$/, (file) => fetched.push(file) && "ship");
    await missing("style.css")(phone);
    await phone.visit();
    await phone.waitUntil(() => document.readyState === "complete"); // the modules have run
    await phone.frames(10);
    assert.match(await phone.shown("#failure"), /could not be loaded/);
    assert.ok(await phone.isVisible("#curtain"));
    assert.deepEqual(fetched, []);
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
            assert.match(await phone.shown("#failure"), words);
            assert.equal(await phone.evaluate(() => document.getElementById("failure").lang), language);
        },
        { device: { locale }, needs: ["locale"] },
    );
}

/** As an older iPhone reads the page: it zooms whatever the viewport tag says, and does not know `touch-action`. */
function heedingNeitherTagNorStyle(phone) {
    phone.serve("index.html", { rewrite: (page) => page.replace(/maximum-scale=1, user-scalable=no, /, "") });
    phone.serve("style.css", { rewrite: (style) => style.replaceAll("touch-action: none;", "") });
}

story(
    "two fingers do not zoom the loading screen, though neither the viewport tag nor the style stops them",
    async (phone) => {
        heedingNeitherTagNorStyle(phone);
        phone.serve("main.js", "stall"); // the modules are still on their way
        await phone.visit();
        await phone.waitUntil(() => document.querySelector("script[type=module]") !== null); // all before it has run
        const heeded = () => [getComputedStyle(document.body).touchAction, /user-scalable/.test(document.head.innerHTML)];
        assert.deepEqual(await phone.evaluate(heeded), ["auto", false]);

        const fingers = (apart) => [195 - apart / 2, 195 + apart / 2].map((x, id) => ({ x, y: 300, id }));
        await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(40) });
        for (let apart = 60; apart <= 300; apart += 20) {
            await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(apart) });
        }
        await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await phone.frames(10);
        assert.equal(await phone.evaluate(() => visualViewport.scale), 1);
    },
    { needs: ["devtools"] }, // for two fingers at once
);

story("Chinese, Japanese and Korean take an ellipsis from their own face, and letters from the game's", async (phone) => {
    await phone.launch();
    const widths = await phone.evaluate(async () => {
        const { fontOf } = await import("./drawing/fonts.js");
        const easel = document.createElement("canvas").getContext("2d");
        const width = (text, font) => {
            easel.font = font;
            return easel.measureText(text).width;
        };
        return ["en", "zh-Hans", "zh-Hant", "ja", "ko"].map((locale) => {
            const font = fontOf({ bold: false }, locale);
            const ownFace = font.replace('"Quicksand Letters", ', ""); // the same list without the game's letters
            return { ellipsis: width("\u2026", font), own: width("\u2026", ownFace), letters: width("Lv 21", font) };
        });
    });
    const [english, ...eastAsian] = widths;
    assert.ok(english.ellipsis < 50, `${english.ellipsis}`); // Quicksand's, at 64 to an em
    for (const { ellipsis, own, letters } of eastAsian) {
        assert.ok(ellipsis > 60, `${ellipsis}`); // as wide as an ideograph, or nearly: each engine sets it a little apart
        assert.equal(ellipsis, own);
        assert.equal(letters, english.letters);
    }
});
