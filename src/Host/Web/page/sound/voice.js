// One playing of a clip. It schedules the clip's pieces end to end on the audio clock, a little ahead of time.
//
// A tune keeps its place on the clock even while it cannot be heard, because its file is late or the output is
// suspended, and enters wherever it has come to by then.

/** In seconds: it always has this much scheduled, and adds a piece in each frame until it has plenty. */
const LEAST_AHEAD = 0.25;
const PLENTY_AHEAD = 1.5;
/** A piece that the audio thread hears of too late would overlap the next one. */
const LEAD = 0.05;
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
        // A tap's sound is not to wait for the frame's end, by when it would count as late.
        if (clip.isEffect && this.#canSound) this.#schedulePiece();
    }

    get hasEnded() {
        return this.#output.now >= this.#end;
    }

    setVolume(volume) {
        this.#volume = volume;
        if (this.#amplifier) glide(this.#amplifier, volume);
    }

    /** Call it in every frame. */
    update() {
        if (!this.#canSound) return this.silence();
        const earliest = this.#output.now + this.#output.samples(LEAD);
        if (this.#next < this.#end && this.#next < (this.#amplifier ? this.#output.now : earliest)) {
            this.silence();
            this.#next = earliest;
        }
        while (this.#needsPiece(LEAST_AHEAD)) this.#schedulePiece();
        if (this.#needsPiece(PLENTY_AHEAD)) this.#schedulePiece();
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

    #needsPiece(secondsAhead) {
        return this.#next < Math.min(this.#end, this.#output.now + this.#output.samples(secondsAhead));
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
