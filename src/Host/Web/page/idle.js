// Work that waits for a moment when the page has nothing else to do, so that it is done between frames.

/** A browser without idle callbacks gets a timer, and the work behind it does one step of what it has to do. */
export const betweenFrames = globalThis.requestIdleCallback ?? ((work) => setTimeout(work, 0));

/** Whether another step of `milliseconds` fits before the page wants the thread again. */
export function hasTimeFor(deadline, milliseconds) {
    return deadline !== undefined && deadline.timeRemaining() > milliseconds;
}

/**
 * Returns a request for `work(deadline)` between frames, which may be made as often as there is call for it: the work
 * is scheduled once until it runs, as each scheduling costs a slow phone a good part of a millisecond.
 */
export function betweenFramesOnce(work, options) {
    let isScheduled = false;
    return () => {
        if (isScheduled) return;
        isScheduled = true;
        betweenFrames((deadline) => {
            isScheduled = false;
            work(deadline);
        }, options);
    };
}
