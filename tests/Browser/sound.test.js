import assert from "node:assert/strict";
import { story } from "./support/story.js";

/** Gives the page a context that is as strict as a phone's, and that can be listened to and interrupted. */
function fitPhoneSpeaker() {
    window.AudioContext = class extends AudioContext {
        #ear = new AnalyserNode(this);
        #isAllowed = false;

        constructor(options) {
            super(options);
            this.#ear.connect(super.destination);
            this.interrupt();
            window.speaker = this;
        }
        get destination() {
            return this.#ear;
        }
        get isSounding() {
            const samples = new Float32Array(this.#ear.fftSize);
            this.#ear.getFloatTimeDomainData(samples);
            return this.state === "running" && samples.some((sample) => Math.abs(sample) > 0.01);
        }
        interrupt() {
            this.#isAllowed = false;
            return this.suspend();
        }
        resume() {
            this.#isAllowed ||= window.event?.type === "touchend";
            return this.#isAllowed ? super.resume() : Promise.reject(new Error("not allowed"));
        }
    };
}

async function hearTune(phone) {
    await phone.page.waitForFunction(() => speaker.state === "running");
    // Past all that was scheduled before.
    const later = await phone.page.evaluate(() => speaker.currentTime + 2.5);
    await phone.page.waitForFunction((later) => speaker.currentTime > later && speaker.isSounding, later);
}

const SKY = [540, 40];

story("the tune starts with the first touch, and comes back after an interruption or a hidden page", async (phone) => {
    await phone.page.addInitScript(fitPhoneSpeaker);
    await phone.launch();
    await phone.wait(1);
    await phone.tap(SKY);
    await hearTune(phone);

    await phone.page.evaluate(() => speaker.interrupt());
    await phone.wait(1);
    await phone.tap(SKY);
    await hearTune(phone);

    await phone.setHidden(true);
    await phone.page.waitForFunction(() => speaker.state === "suspended");
    await phone.setHidden(false);
    await hearTune(phone);
});

story("a touch while it loads is the first touch", async (phone) => {
    await phone.page.addInitScript(fitPhoneSpeaker);
    const held = new Promise((resolve) => phone.page.route("**/zarnel.wasm", resolve));
    await phone.visit();
    await phone.page.waitForFunction(() => document.getElementById("progress").value > 0);
    await phone.tap(SKY);
    await (await held).continue();
    await phone.page.locator("#curtain").waitFor({ state: "hidden" });
    await hearTune(phone);
});

story("a file that fails to come is fetched again: the game starts, and its tune is heard", async (phone) => {
    phone.expectsFaults = true; // the browser reports each failed request
    const stall = () => {}; // a request that is never answered
    const failures = { "zarnel.wasm": [stall], "menu_tune.ogg": [(route) => route.abort(), (route) => route.abort()] };
    for (const [file, answers] of Object.entries(failures)) {
        await phone.page.route(`**/${file}`, (route) => (answers.shift() ?? ((it) => it.continue()))(route));
    }
    await phone.page.addInitScript(fitPhoneSpeaker);
    await phone.launch();
    await phone.tap(SKY);
    await hearTune(phone);
    assert.deepEqual(phone.faults.filter((fault) => !/Failed to load resource/.test(fault)), []);
});

/** Plays a tune's last second and then its first, off line, and compares that with the browser's own decoding. */
async function largestErrorAcrossJoin(name) {
    const { default: instantiate } = await import("./zarnel.js");
    const { default: manifest } = await import("./manifest.js");
    const { Speaker } = await import("./sound/speaker.js");
    const { frequency, lengths } = manifest.sound;

    const context = new OfflineAudioContext(2, 3 * frequency, frequency);
    Object.defineProperty(context, "state", { value: "running" });
    window.AudioContext = function () {
        return context;
    };
    const speaker = new Speaker(manifest.sound);
    await speaker.fetchClips((await instantiate()).Decoder);
    speaker.start(name, { time: 1, offset: lengths[name] / frequency - 1, volume: 1, loop: false });
    speaker.start(name, { time: 2, offset: 0, volume: 1, loop: false });
    for (let time = 0; time < 3; time += 1 / 30) {
        context.suspend(time).then(() => {
            speaker.update(1 / 30);
            context.resume();
        });
    }
    const heard = (await context.startRendering()).getChannelData(1);

    const file = await (await fetch(`audio/${name}.ogg`)).arrayBuffer();
    const tune = (await context.decodeAudioData(file)).getChannelData(1);
    let largest = 0;
    for (let i = -0.9 * frequency; i < 0.9 * frequency; ++i) {
        largest = Math.max(largest, Math.abs(heard[2 * frequency + i] - tune[i < 0 ? lengths[name] + i : i]));
    }
    return largest;
}

story("a tune's pieces, and its end and its beginning, join sample for sample", async (phone) => {
    await phone.page.route("**/main.js", (route) => route.fulfill({ contentType: "text/javascript", body: "" }));
    await phone.visit();
    for (const name of ["menu_tune", "play_tune"]) {
        const error = await phone.page.evaluate(largestErrorAcrossJoin, name);
        assert.ok(error < 0.001, `${name} is off by ${error}`);
    }
});
