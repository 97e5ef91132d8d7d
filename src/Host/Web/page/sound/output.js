// The Web Audio context and its clock, which counts samples.
//
// A browser keeps the context suspended until the first touch, and again after an interruption such as a call. The
// game's clock must run all the same, so it is the context's plus the time that the context has missed.

export class Output {
    context;
    /** Every voice goes through it. */
    master;
    #missed = 0;
    #paused = false;
    #rate; // the context's, which is fixed for its life

    /** At the clips' own frequency, so that the pieces of one join sample for sample. */
    constructor(frequency) {
        this.context = new AudioContext({ sampleRate: frequency });
        this.#rate = this.context.sampleRate;
        this.master = new GainNode(this.context);
        this.master.connect(this.context.destination);
        // A phone allows sound to start only from inside one of these.
        for (const type of ["touchend", "mousedown", "keydown"]) {
            addEventListener(type, () => this.#wake(), { capture: true });
        }
    }

    get isRunning() {
        return this.context.state === "running";
    }

    get now() {
        return this.samples(this.context.currentTime) + this.#missed;
    }

    samples(seconds) {
        return Math.round(seconds * this.#rate);
    }

    seconds(samples) {
        return samples / this.#rate;
    }

    /** The context's own time for a sample of the clock. */
    timeOf(sample) {
        return this.seconds(sample - this.#missed);
    }

    /** Moves the clock on in place of a context that is not running. */
    miss(seconds) {
        this.#missed += this.samples(seconds);
    }

    setPaused(paused) {
        this.#paused = paused;
        if (paused) this.context.suspend();
        else this.#wake();
    }

    #wake() {
        // When the browser refuses, the next touch tries again.
        if (!this.#paused) this.context.resume().catch(() => {});
    }
}
