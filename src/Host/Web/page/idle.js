// Work that waits for a moment when the page has nothing else to do, so that it is done between frames.
//
// All the work shares one request for such a moment, as each request costs a slow phone a good part of a millisecond
// in the frame that makes it, and a frame that asks for art, sound and room at once would pay for each.

/** A browser without idle callbacks gets a timer, and the work behind it does one step of what it has to do. */
const askForMoment = globalThis.requestIdleCallback ?? ((run) => setTimeout(run, 0));

/** Each work that waits, with the time by which it runs however busy the page is. */
const waiting = new Map();
/** When the request that is out falls due, or null while none is. */
let requestDue = null;
let isRunning = false;

function ask(due) {
    requestDue = due;
    const options = due === Infinity ? undefined : { timeout: Math.max(due - performance.now(), 1) };
    askForMoment((deadline) => runWaiting(deadline, due), options);
}

/** `askedFor` is when the request fell due: a browser that keeps to it has found that time come, whatever the clock. */
function runWaiting(deadline, askedFor) {
    requestDue = null;
    isRunning = true;
    const dueBy = deadline?.didTimeout ? Math.max(performance.now(), askedFor) : performance.now();
    const failures = [];
    let hasRun = false;
    for (const [work, due] of [...waiting]) {
        // As the browser would with requests of their own: a moment that it gives goes to the first of them at least,
        // one that it gives for a timeout only to what is due, and once the moment is over only what is due still runs.
        const isOver = deadline && (deadline.didTimeout || (hasRun && deadline.timeRemaining() <= 0));
        if (isOver && due > dueBy) continue;
        waiting.delete(work);
        hasRun = true;
        try {
            work(deadline);
        } catch (error) {
            failures.push(error);
        }
    }
    isRunning = false;
    if (waiting.size > 0) ask(Math.min(...waiting.values()));
    // Each is told of as it would be from a request of its own, and none keeps the others from their moment.
    for (const error of failures) {
        queueMicrotask(() => {
            throw error;
        });
    }
}

/**
 * Has `work(deadline)` done between frames, within `timeout` milliseconds if one is given. Asking again for a work that
 * still waits asks for nothing more: it runs once, by the earlier time.
 */
export function betweenFrames(work, { timeout } = {}) {
    const due = timeout === undefined ? Infinity : performance.now() + timeout;
    waiting.set(work, Math.min(waiting.get(work) ?? Infinity, due));
    if (!isRunning && (requestDue === null || due < requestDue)) ask(due);
}

/** Whether another step of `milliseconds` fits before the page wants the thread again. */
export function hasTimeFor(deadline, milliseconds) {
    return deadline !== undefined && deadline.timeRemaining() > milliseconds;
}

/** Returns a request for `work(deadline)` between frames, which may be made as often as there is call for it. */
export function betweenFramesOnce(work, options) {
    return () => betweenFrames(work, options);
}
