// Prints what the browser build weighs, and how long its frames on level 100 take in each engine, side by side.
//
// Chromium's processor is slowed, as a phone's would be, and its figures come with those of a fixed work slowed alike,
// to tell the slowing's pauses from the game's work. Firefox and WebKitGTK cannot be slowed: they run as they are.

import { readFileSync, readdirSync, statSync } from "node:fs";
import { loadavg } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { ENGINE_NAMES } from "./support/engines.js";
import { Phone, closeBrowsers } from "./support/phone.js";
import * as shop from "./support/shop.js";
import { SITE_FOLDER } from "./support/site.js";

const SLOWDOWN = 4;
const ORDERS = 6;
const FRAME_AIM_MS = 4;
const FIRST_CUSTOMER = [180, 1090];

function gzippedKilobytes(files) {
    const bytes = files.map((file) => gzipSync(readFileSync(join(SITE_FOLDER, file))).length);
    return Math.round(bytes.reduce((sum, size) => sum + size) / 1000);
}

function printSizes() {
    const isFile = (path) => statSync(join(SITE_FOLDER, path)).isFile();
    const files = readdirSync(SITE_FOLDER, { recursive: true }).filter(isFile);
    const beforeTitle = files.filter((file) => !file.endsWith(".ogg"));
    console.log(`gzipped: ${gzippedKilobytes(beforeTitle)} kB without the sound, ${gzippedKilobytes(files)} kB in all`);
}

/**
 * A frame of the game's runs from the animation frame's callback to the moment that the game asks for the next one,
 * that request included: what lies between is all promise reactions of the game's own loop.
 */
function timeFrames() {
    const request = requestAnimationFrame;
    let start = null;
    window.frameTimes = [];
    window.requestAnimationFrame = (callback) => {
        const id = request((time) => {
            start = performance.now();
            callback(time);
        });
        if (start !== null) frameTimes.push(performance.now() - start);
        start = null;
        return id;
    };
}

/** Filling a phone's pixels in software would hold the game to a few frames a second. All else is still sent. */
function spareTheGraphicsCard() {
    WebGLRenderingContext.prototype.clear = WebGLRenderingContext.prototype.drawArrays = () => {};
}

/** All that the page's thread has done: also the browser's parsing, layout and handling of events. */
async function busyMilliseconds(phone) {
    const { metrics } = await phone.devtools.send("Performance.getMetrics");
    return 1000 * metrics.find(({ name }) => name === "TaskDuration").value;
}

function summary(times) {
    const sorted = [...times].sort((a, b) => a - b);
    const at = (part) => sorted[Math.floor(part * (sorted.length - 1))];
    const mean = sorted.reduce((sum, time) => sum + time) / sorted.length;
    const over = (100 * sorted.filter((time) => time > FRAME_AIM_MS).length) / sorted.length;
    return {
        mean,
        p95: at(0.95),
        over,
        longest: at(1),
        text:
            `mean ${mean.toFixed(1)} ms, median ${at(0.5).toFixed(1)}, 95th percentile ${at(0.95).toFixed(1)}, ` +
            `99.9th ${at(0.999).toFixed(1)}, longest ${at(1).toFixed(1)}; ${over.toFixed(1)}% over ${FRAME_AIM_MS} ms`,
    };
}

/** The smallest step of the page's clock, which some engines round to whole milliseconds. */
function clockStep() {
    let step = Infinity;
    for (let i = 0, last = performance.now(); i < 200000 && step > 0.001; ++i) {
        const now = performance.now();
        if (now > last) step = Math.min(step, now - last);
        last = now;
    }
    return step;
}

/**
 * The slowed processor runs the page's thread in short bursts between pauses, and a frame that a pause falls into
 * takes longer by the pause. To tell that from the game's own work, frames of one fixed amount of work, as long on
 * average as the game's, are measured in the same way on an empty page. This takes the game's page away.
 */
async function timeFixedWork(phone, frames, aimMilliseconds) {
    const page = await phone.page.context().newPage();
    await phone.page.close(); // whose frames would come between
    await page.goto("about:blank");
    const devtools = await page.context().newCDPSession(page);
    await devtools.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
    await page.evaluate(timeFrames);
    const run = (count, steps) =>
        page.evaluate(
            async ([count, steps]) => {
                const numbers = Float64Array.from({ length: 1024 }, Math.random);
                frameTimes.length = 0;
                while (frameTimes.length < count) {
                    await new Promise(requestAnimationFrame);
                    let sum = 0;
                    for (let step = 0; step < steps; ++step) sum += numbers[step & 1023];
                    window.sum = sum;
                }
                return frameTimes.reduce((all, time) => all + time) / frameTimes.length;
            },
            [count, steps],
        );
    // Two tries find how many steps make a frame of the aim: a frame's time grows with its steps from that of one
    // without any.
    const emptyFrame = await run(200, 0);
    let steps = 100000;
    for (let trial = 0; trial < 2; ++trial) {
        const stepMilliseconds = ((await run(300, steps)) - emptyFrame) / steps;
        // A trial that the pauses made no longer than an empty frame says nothing.
        if (stepMilliseconds > 0) steps = Math.max(1, Math.round((aimMilliseconds - emptyFrame) / stepMilliseconds));
    }
    await run(frames, steps);
    const times = await page.evaluate(() => frameTimes);
    await page.close();
    return times;
}

/** Chromium's own account: what else its thread did, and frames of fixed work slowed alike. */
async function printChromiumDetails(phone, game, count) {
    const busy = await busyMilliseconds(phone);
    console.log(`chromium, with the browser's own share of the thread: mean ${(busy / count).toFixed(1)} ms`);
    const fixed = summary(await timeFixedWork(phone, count, game.mean));
    console.log(`chromium, as many frames of fixed work, slowed alike, load ${loadavg()[0].toFixed(1)}:`);
    console.log(`  ${fixed.text}`);
}

async function playLevel100(phone) {
    phone.addInitScript(timeFrames);
    phone.addInitScript(spareTheGraphicsCard);
    phone.store(shop.veteranAt(100));
    await phone.launch();
    await shop.enterPlay(phone);
    if (phone.engine === "chromium") {
        await phone.devtools.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
        await phone.devtools.send("Performance.enable");
    }
    await phone.evaluate(() => (frameTimes.length = 0));
    for (let order = 0; order < ORDERS; ++order) {
        await shop.takeOrder(phone, FIRST_CUSTOMER);
        await shop.fillCup(phone);
        await phone.tap(shop.EAT_IN_BUTTON);
        await phone.wait(5);
    }
    return phone.evaluate(() => frameTimes);
}

/** One engine at a time, so that none takes the machine from another. */
async function measureEngine(engine) {
    const phone = await Phone.switchOn({ deviceScaleFactor: 3 }, engine);
    try {
        const times = await playLevel100(phone);
        const game = summary(times);
        const step = await phone.evaluate(clockStep);
        const ratio = await phone.evaluate(() => devicePixelRatio);
        console.log(`${engine}: ${times.length} frames at pixel ratio ${ratio}, load ${loadavg()[0].toFixed(1)}`);
        console.log(`  ${game.text}; its clock counts in steps of ${step.toFixed(3)} ms`);
        if (engine === "chromium") await printChromiumDetails(phone, game, times.length);
        return { engine, ...game, step };
    } finally {
        await phone.switchOff();
    }
}

function printSideBySide(results) {
    const row = (name, values) => console.log(name.padEnd(24) + values.map((it) => it.padStart(16)).join(""));
    const slowing = (engine) => (engine === "chromium" ? `slowed ${SLOWDOWN}x` : "as it runs");
    console.log("\nlevel 100, the game's frames:");
    row("", results.map(({ engine }) => engine));
    row("", results.map(({ engine }) => slowing(engine)));
    row("mean (ms)", results.map(({ mean }) => mean.toFixed(2)));
    row("95th percentile (ms)", results.map(({ p95 }) => p95.toFixed(2)));
    row(`over ${FRAME_AIM_MS} ms`, results.map(({ over }) => `${over.toFixed(1)}%`));
    row("longest (ms)", results.map(({ longest }) => longest.toFixed(2)));
    row("clock step (ms)", results.map(({ step }) => step.toFixed(3)));
    console.log(
        "Firefox's and WebKitGTK's figures compare with each other: the same work on the same unslowed processor, " +
            "though a clock that counts whole milliseconds rounds each frame. Chromium's are slowed, as a phone's " +
            "processor would be, and compare only with Chromium's own from other runs, and with its fixed work above.",
    );
}

printSizes();
const results = [];
for (const engine of ENGINE_NAMES) results.push(await measureEngine(engine));
await closeBrowsers();
printSideBySide(results);
