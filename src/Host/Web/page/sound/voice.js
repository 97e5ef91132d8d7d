// One playing of a clip. It schedules the clip's pieces end to end on the audio clock, a little ahead of time.
//
// A tune keeps its place on the clock even while it cannot be heard, because its file is late or the output is
// suspended, and enters wherever it has come to by then.

/**
 * Seconds that are scheduled. A frame schedules only what would otherwise be late, and the rest is scheduled between
 * frames, up to plenty: a piece costs a slow phone a good part of a frame. Asking for the time costs a frame too, so
 * it waits until the voice is down to half.
 */
const LEAST_AHEAD = 0.2;
const PLENTY_AHEAD = 2;
/** A first piece that the audio thread heard of too late would overlap the second. */
const LEAD = 0.04;
/** The time constant of a change of volume: a jump would be heard as a click. */
const GLIDE = 0.005;

/** It overrules a glide that has not begun yet. */
export function glide(amplifier, volume, from = 0) {
    const now = amplifier.context.currentTime;
    amplifier.gain.cancelScheduledValues(now);
    amplifier.gain.setTargetAtTime(volume, Math.max(from, now), GLIDE);
}

export class Voice {
    #output;
    #clip;
    #volume;
    #beginning; // where the clip's first sample falls on the clock
    #next; // the first sample of the clock that is not scheduled yet
    #end;
    #amplifier = null; // while anything is scheduled

    constructor(output, clip, { time, offset, volume, loop }) {
        this.#output = output;
        this.#clip = clip;
        this.#volume = volume;
        this.#next = Math.max(output.samples(time), output.now);
        this.#beginning = this.#next - output.samples(offset);
        this.#end = loop ? Infinity : this.#beginning + clip.length;
        // An effect has no second piece, so it needs no lead.
        if (clip.isEffect && this.#canSound) this.#schedulePiece();
    }

    hasEndedAt(now) {
        return now >= this.#end;
    }

    setVolume(volume) {
        this.#volume = volume;
        if (this.#amplifier) glide(this.#amplifier, volume);
    }

    /** Call it in every frame, with the clock and whether the output runs. Says whether it wants more scheduled. */
    update(now, isRunning) {
        if (!isRunning || !this.#clip.hasArrived) {
            this.silence();
            return false;
        }
        this.#skipWhatIsLate(now);
        const goal = Math.min(this.#ahead(now, LEAST_AHEAD), this.#end);
        while (this.#next < goal) this.#schedulePiece();
        return this.#next < Math.min(this.#ahead(now, PLENTY_AHEAD / 2), this.#end);
    }

    /** Call it between frames. Says whether it scheduled a piece, short of plenty. */
    scheduleAhead() {
        if (!this.#canSound) return false;
        const now = this.#output.now;
        this.#skipWhatIsLate(now);
        if (this.#next >= Math.min(this.#ahead(now, PLENTY_AHEAD), this.#end)) return false;
        this.#schedulePiece();
        return true;
    }

    /** Gives up what is scheduled. Those pieces play out unheard. */
    silence() {
        if (!this.#amplifier) return;
        glide(this.#amplifier, 0);
        this.#amplifier = null;
        this.#next = Math.max(this.#beginning, this.#output.now);
    }

    get #canSound() {
        return this.#clip.hasArrived && this.#output.isRunning;
    }

    /** The clock's sample some seconds after `now`. */
    #ahead(now, seconds) {
        return now + this.#output.samples(seconds);
    }

    #skipWhatIsLate(now) {
        if (this.#next < now) this.silence();
        if (!this.#amplifier) this.#next = Math.max(this.#next, this.#ahead(now, LEAD));
    }

    #schedulePiece() {
        const output = this.#output;
        const position = (this.#next - this.#beginning) % this.#clip.length;
        const { start, buffer } = this.#clip.pieceAt(position);
        this.#amplifier ??= this.#connect({ entersMidway: position > 0 });

        const source = new AudioBufferSourceNode(output.context, { buffer });
        source.connect(this.#amplifier);
        source.start(output.timeOf(this.#next), output.seconds(position - start));
        this.#next += start + buffer.length - position;
    }

    #connect({ entersMidway }) {
        const amplifier = new GainNode(this.#output.context, { gain: entersMidway ? 0 : this.#volume });
        if (entersMidway) glide(amplifier, this.#volume, this.#output.timeOf(this.#next));
        amplifier.connect(this.#output.master);
        return amplifier;
    }
}
