// Where things stand in the shop, and what a player does there.

export const START_BUTTON = [540, 1600];
export const LANGUAGE_BUTTON = [540, 1785];
export const SHOP_SIGN = [276, 220];
export const LONE_CUSTOMER = [540, 1090];
export const NOODLES = [260, 1573];
const SEASONINGS = [
    [475, 1708],
    [605, 1708],
];
export const CUP_LEFT = [450, 1290];
export const CUP_RIGHT = [630, 1290];
export const EAT_IN_BUTTON = [160, 1422];
export const SEAL_GO_BUTTON = [920, 1422];

/**
 * Orders are random, and nothing but the picture tells them. With this menu, every early order is one cup or its
 * mirror image, which is as good.
 */
export const SHORT_MENU = {
    "config/game.json": { noodles: ["noodle_ramen"], seasonings: ["season_spicy", "season_curry"] },
    "config/order_generation.json": { eatInChance: 1 },
};

/** The preferences of a player who has been through every tutorial. */
export function veteranAt(currentLevel) {
    const steps = [1, 2, 3, 4, 5, 7, 8, 10].map((step) => `step_${step}`);
    const substeps = ["two_sides", "noodle", "season", "serve", "flex"].map((substep) => `l1_${substep}`);
    return {
        zarn_save: JSON.stringify({ version: 3, currentLevel }),
        ...Object.fromEntries([...steps, ...substeps].map((flag) => [`zarn_tutorial_${flag}`, 1])),
    };
}

export async function storedRecord(phone) {
    return JSON.parse(await phone.stored("zarn_save"));
}

export async function enterPlay(phone) {
    await phone.tap(START_BUTTON);
    await phone.waitForReport("level_enter");
    await phone.wait(3); // the loading screen, and the customers' walk
}

export async function takeOrder(phone, customer = LONE_CUSTOMER) {
    await phone.tap(customer);
    await phone.wait(1);
}

/** With the short menu, it is the right cup. */
export async function fillCup(phone) {
    for (const half of [CUP_LEFT, CUP_RIGHT]) await phone.drag(NOODLES, half);
    await phone.wait(0.5);
    await phone.drag(SEASONINGS[0], CUP_LEFT);
    await phone.drag(SEASONINGS[1], CUP_RIGHT);
    await phone.wait(0.5);
}
