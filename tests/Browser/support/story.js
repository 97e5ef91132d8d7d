// A test that has a fresh phone, and fails on any console error or foreign request.

import assert from "node:assert/strict";
import { after, test } from "node:test";
import { Phone } from "./phone.js";
import { openSite } from "./site.js";

const site = await openSite();
after(() => site.close());

/** A story that brings about an error on purpose sets `phone.expectsFaults`. */
export function story(name, tell, device = {}) {
    test(name, async () => {
        const phone = await Phone.switchOn(site, device);
        try {
            await tell(phone);
        } finally {
            await phone.switchOff();
            if (!phone.expectsFaults) assert.deepEqual(phone.faults, []);
        }
    });
}
