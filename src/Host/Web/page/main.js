// Loads the game, gives it the browser's side of each service, and sets it running.

import { Downloads } from "./downloads.js";
import { Easel } from "./drawing/easel.js";
import { addFont } from "./drawing/fonts.js";
import { Illustrator } from "./drawing/illustrator.js";
import { Screen } from "./drawing/screen.js";
import { Typesetter } from "./drawing/typesetter.js";
import { forwardKeys, forwardPointers } from "./input/events.js";
import { Keyboard } from "./input/keyboard.js";
import { Loop } from "./loop.js";
import manifest from "./manifest.js";
import * as notices from "./notices.js";
import { Speaker } from "./sound/speaker.js";
import { Storage } from "./storage.js";
import instantiate from "./zarnel.js";

/**
 * The least module that uses WebAssembly's exceptions, as the game does: a function that is one empty `try`. Without
 * them, the game's program would fail to compile, and that would look like a download that went wrong.
 */
const WITH_EXCEPTIONS = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 7, 1, 5, 0, 6, 64, 11, 11];
const canRunProgram = () => typeof WebAssembly === "object" && WebAssembly.validate(new Uint8Array(WITH_EXCEPTIONS));

/** A browser gives a lost context back within a second or two, if it ever does. */
const CONTEXT_RETURN_MILLISECONDS = 5000;

async function load() {
    const downloads = new Downloads(manifest.sizes, notices.showProgress);
    const [program, assets] = await Promise.all([
        downloads.bytes("zarnel.wasm").then((wasmBinary) => instantiate({ wasmBinary })),
        downloads.json("assets.json"),
        downloads.bytes("fonts/Quicksand-Medium.ttf").then((file) => addFont(file, { bold: false })),
        downloads.bytes("fonts/Quicksand-Bold.ttf").then((file) => addFont(file, { bold: true })),
    ]);
    return { program, assets };
}

/** It waits for the frame to end, so that a site's listener never runs in the middle of one. */
function dispatchAnalytics(json) {
    queueMicrotask(() => document.dispatchEvent(new CustomEvent("zarnel:analytics", { detail: JSON.parse(json) })));
}

/** A context that stays lost would leave a still picture, or none, with no word of why. */
function watchContext(screen) {
    let timer;
    screen.onContextChange(() => {
        clearTimeout(timer);
        if (!screen.isLost) return notices.recover("lostGraphics");
        timer = setTimeout(() => notices.fail("lostGraphics", null, { mayPass: true }), CONTEXT_RETURN_MILLISECONDS);
    });
}

async function play(screen) {
    // Before the downloads, so that a touch while they come is the one that lets the sound start.
    const speaker = new Speaker(manifest.sound);
    const { program, assets } = await load();
    const keyboard = new Keyboard(screen);
    const easel = new Easel(screen.context);
    const game = new program.Game({
        assets,
        speaker,
        keyboard,
        dispatchAnalytics,
        storage: new Storage(() => notices.warn("storage")),
        easel,
        illustrator: new Illustrator(assets, easel),
        typesetter: new Typesetter(easel),
        viewport: screen.viewport,
        language: navigator.language,
        seed: crypto.getRandomValues(new Uint32Array(1))[0],
    });
    const loop = new Loop(game, { screen, speaker, easel });
    keyboard.forwardTo(game);
    forwardKeys(game);
    forwardPointers(game, screen, () => loop.stepNow());

    await loop.run(() => {
        notices.raiseCurtain();
        speaker.fetchClips(program.Decoder).catch((error) => notices.warn("sound", error));
    });
}

function start() {
    // A file of the page's own, such as its style, failed to load before this module ran, and the page has said so. A
    // game started now would cover that message with a page that cannot be laid out.
    if (!document.getElementById("failure").hidden) return;
    const screen = canRunProgram() ? Screen.open() : undefined;
    if (!screen) return notices.fail(screen === undefined ? "program" : "graphics");
    watchContext(screen);
    play(screen).catch((error) => notices.fail("loading", error));
}

start();
