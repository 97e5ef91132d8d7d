// The game's audio device: its clips, and the voices that are playing them. Times are seconds on the audio clock.

import { download } from "../downloads.js";
import { Clip } from "./clip.js";
import { betweenFramesOnce, hasTimeFor } from "../idle.js";
import { Output } from "./output.js";
import { Voice, glide } from "./voice.js";

/** What a piece may take a slow phone, to be scheduled, with its decoding. */
const PIECE_MILLISECONDS = 4;
/**
 * A page whose idle moments all go to painting, as when a screen's art comes, still schedules a piece of each voice
 * about this often, which is sooner than a piece plays out. Otherwise the frames would have to, once the voices ran
 * short.
 */
const LONGEST_WAIT_MILLISECONDS = 50;

export class Speaker {
    frequency;
    #output;
    #clips;
    #voices = new Map();
    #lastVoice = 0;

    /** `lengths` has each clip's samples. */
    constructor({ frequency, lengths }) {
        this.frequency = frequency;
        this.#output = new Output(frequency);
        this.#clips = new Map(Object.entries(lengths).map(([name, length]) => [name, new Clip(length, frequency)]));
    }

    /** Until its file has come, a clip plays in silence. */
    fetchClips(Decoder) {
        const fetchClip = async ([name, clip]) => {
            const path = `audio/${name}.ogg`;
            const decoder = new Decoder(await download(path));
            if (decoder.length() !== clip.length) throw new Error(`${path}: it cannot be decoded`);
            clip.receive(decoder);
        };
        return Promise.all([...this.#clips].map(fetchClip));
    }

    lengthOf(name) {
        return this.#clips.get(name)?.length;
    }

    now() {
        return this.#output.seconds(this.#output.now);
    }

    start(name, playing) {
        this.#voices.set(++this.#lastVoice, new Voice(this.#output, this.#clips.get(name), playing));
        return this.#lastVoice;
    }

    stop(id) {
        this.#voices.get(id)?.silence();
        this.#voices.delete(id);
    }

    setVolume(id, volume) {
        this.#voices.get(id)?.setVolume(volume);
    }

    setMasterVolume(volume) {
        glide(this.#output.master, volume);
    }

    setPaused(paused) {
        this.#output.setPaused(paused);
    }

    /**
     * Call it in every frame. It reads the output once for all the voices, as the game reads the clock once a frame:
     * the state changes only between tasks, and the clock moves too little meanwhile to matter.
     */
    update(seconds) {
        const isRunning = this.#output.isRunning;
        if (!isRunning) this.#output.miss(seconds);
        const now = this.#output.now;
        let wantsScheduling = false;
        for (const [id, voice] of this.#voices) {
            if (voice.hasEndedAt(now)) {
                this.#voices.delete(id);
            } else {
                wantsScheduling = voice.update(now, isRunning) || wantsScheduling;
            }
        }
        if (wantsScheduling) this.#scheduleAhead();
    }

    /** A piece for each voice in turn, while the page has the time. */
    #scheduleAhead = betweenFramesOnce(
        (deadline) => {
            let scheduled = true;
            while (scheduled) {
                scheduled = false;
                for (const voice of this.#voices.values()) scheduled = voice.scheduleAhead() || scheduled;
                if (!hasTimeFor(deadline, PIECE_MILLISECONDS)) return;
            }
        },
        { timeout: LONGEST_WAIT_MILLISECONDS },
    );
}
