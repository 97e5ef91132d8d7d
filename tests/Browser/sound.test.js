import assert from "node:assert/strict";
import { story } from "./support/story.js";

/**
 * Gives the page a context that is as strict as a phone's, and that can be listened to and interrupted. It lets sound
 * start only from inside `allowingEvent`: a touch's end, or a mouse's press where the engine is driven with one.
 */
function fitPhoneSpeaker(allowingEvent) {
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
            this.#isAllowed ||= window.event?.type === allowingEvent;
            return this.#isAllowed ? super.resume() : Promise.reject(new Error("not allowed"));
        }
    };
}

const fitSpeaker = (phone) => phone.addInitScript(fitPhoneSpeaker, phone.pointer === "touch" ? "touchend" : "mousedown");

async function hearTune(phone) {
    await phone.waitUntil(() => speaker.state === "running");
    // Past all that was scheduled before.
    const later = await phone.evaluate(() => speaker.currentTime + 2.5);
    await phone.waitUntil((later) => speaker.currentTime > later && speaker.isSounding, later);
}

const SKY = [540, 40];

story("the tune starts with the first touch, and comes back after an interruption or a hidden page", async (phone) => {
    fitSpeaker(phone);
    await phone.launch();
    await phone.wait(1);
    await phone.tap(SKY);
    await hearTune(phone);

    await phone.evaluate(() => speaker.interrupt());
    await phone.wait(1);
    await phone.tap(SKY);
    await hearTune(phone);

    await phone.setHidden(true);
    await phone.waitUntil(() => speaker.state === "suspended");
    await phone.setHidden(false);
    await hearTune(phone);
});

story("a touch while it loads is the first touch", async (phone) => {
    fitSpeaker(phone);
    const held = phone.holdBack("zarnel.wasm");
    await phone.visit();
    await phone.waitUntil(() => document.getElementById("progress").value > 0);
    await phone.tap(SKY);
    (await held)();
    await phone.curtainLifted();
    await hearTune(phone);
});

story("a file that fails to come is fetched again: the game starts, and its tune is heard", async (phone) => {
    phone.expectsFaults = true; // the browser reports each failed request
    // The first answer to the program never comes.
    const failures = { "zarnel.wasm": ["stall"], "menu_tune.ogg": ["abort", "abort"] };
    for (const [file, answers] of Object.entries(failures)) phone.serve(file, () => answers.shift());
    fitSpeaker(phone);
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
    phone.serve("main.js", { body: "", type: "text/javascript" });
    await phone.visit();
    for (const name of ["menu_tune", "play_tune"]) {
        const error = await phone.evaluate(largestErrorAcrossJoin, name);
        assert.ok(error < 0.001, `${name} is off by ${error}`);
    }
}, { needs: ["audioInSteps"] });
