// The web build in Debian's Chromium, played as a player would: taps and drags by mouse and by
// touch on the page's canvas, the game's own state lines to see where things are, screenshots
// in build-web/shots for a person to look at.
import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import { after, before, describe, it } from 'node:test';
import {
  Game, desktop, entity, openLevel, phone, pressPlay, serveSiteAndBrowser, solveLevel,
  startServer,
} from './support.mjs';

const web = serveSiteAndBrowser();

describe('a first visit on a phone-sized page', () => {
  let context;
  let game;
  before(async () => {
    context = await web.browser.newContext(phone);
    game = await Game.open(context, web.server.url);
  });
  after(() => context?.close());

  it('loads the page into the main menu', async () => {
    const { state } = await game.waitForScreen('main_menu').then(() => game.state());
    assert.deepEqual(state.window, [480, 854], 'the desktop rules keep their display');
    await game.waitForEntity('ButtonPlay', (e) => e.alpha >= 1);
    await game.screenshot('phone-1-main-menu');
  });

  it('taps through the menu, a world and a level', async () => {
    await pressPlay(game, { touch: true });
    await game.screenshot('phone-2-worlds');
    const state = await openLevel(game, 0, 0, { touch: true });
    assert.equal(state.globals.state.currentLevelId, 0);
    await game.screenshot('phone-3-level-1');
  });

  it('drags one block in with the mouse and another by touch, and the next level opens', async () => {
    const { state } = await game.state();
    const places = solveLevel(state);
    assert.ok(places.length >= 2, 'the first level has two blocks or more');
    for (const [i, { block, column, row }] of places.entries()) {
      await game.dragBlock(state, block, column, row, { touch: i % 2 === 1 });
      const placed = await game.waitFor(`block ${i} on the silhouette`, (s) => {
        const b = entity(s, 'Block', (e) => e.id === block.id);
        return b && b.fields.tilePosX === column && b.fields.tilePosY === row && !b.fields.isSelected && b;
      });
      assert.equal(placed.fields.tilePosX, column);
      if (i === 0) await game.screenshot('phone-4-one-block-placed');
    }
    await game.waitFor('the level-completed panel', (s) => entity(s, 'LevelCompletedPanelController'));
    await game.screenshot('phone-5-level-solved');
    const next = await game.waitFor('the next level', (s) =>
      s.screen === 'game' && s.globals.state.currentLevelId === 1 && s);
    assert.equal(next.globals.state.currentWorldId, 0);
    await game.page.waitForFunction(() => window.tesseraStats.syncs > 0);
    await game.screenshot('phone-6-next-level');
  });

  it('keeps the progress across a reload', async () => {
    await game.reload();
    await pressPlay(game, {});
    const world = await game.waitForEntity('WorldPanel', (e) => e.visible && e.fields.worldId === 0);
    assert.equal(world.fields.completedLevelsNum, 1, 'the world counts one solved level');
    await game.tap(world.x, world.y + 40);
    await game.waitForScreen('level_selection');
    const { state } = await game.state();
    const levelState = (id) => entity(state, 'LevelPanel', (e) => e.fields.levelId === id).fields.levelState;
    assert.equal(levelState(0), 2, 'the first level is solved');
    assert.equal(levelState(3), 1, 'solving it opened the fourth');
    assert.equal(levelState(4), 0, 'the fifth is still locked');
    await game.screenshot('phone-7-progress-after-reload');
  });

  it('plays offline once visited', async () => {
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await web.server.stop();
    await game.reload();
    await game.waitForScreen('main_menu');
    await pressPlay(game, { touch: true });
    const world = await game.waitForEntity('WorldPanel', (e) => e.visible && e.fields.worldId === 0);
    assert.equal(world.fields.completedLevelsNum, 1, 'the saved progress is there offline too');
    await game.screenshot('phone-8-offline');
    web.server = await startServer();
  });
});

describe('a desktop-sized page', () => {
  let context;
  after(() => context?.close());

  it('shows the game letterboxed and takes the mouse', async () => {
    context = await web.browser.newContext(desktop);
    const game = await Game.open(context, web.server.url);
    await game.waitForEntity('ButtonPlay', (e) => e.alpha >= 1);
    await game.screenshot('desktop-1-main-menu');
    await pressPlay(game, {});
    await game.screenshot('desktop-2-worlds');
    const sharp = await game.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height, window.innerWidth, window.innerHeight];
    });
    assert.deepEqual(sharp, [1280, 800, 1280, 800], 'one canvas pixel per device pixel');
  });
});

describe('the back key in a browser', () => {
  let context;
  after(() => context?.close());

  it('the browser\'s back and Escape go from the world list back to the main menu', async () => {
    context = await web.browser.newContext(desktop);
    const game = await Game.open(context, web.server.url);
    await pressPlay(game, {});
    await game.page.goBack();
    await game.waitForScreen('main_menu');
    assert.equal(new URL(game.page.url()).pathname, '/', 'the page stays');
    await pressPlay(game, {});
    await game.page.keyboard.down('Escape');
    await game.frames();
    await game.page.keyboard.up('Escape');
    await game.waitForScreen('main_menu');
    await pressPlay(game, {});
    await game.page.goBack();  // the page keeps an entry for the next back too
    await game.waitForScreen('main_menu');
  });
});

describe('the phone rules from the address', () => {
  let context;
  after(() => context?.close());

  it('?os=android tells the game the window in device pixels and shows the ad stand-ins', async () => {
    context = await web.browser.newContext(phone);
    const game = await Game.open(context, web.server.url + '?os=android');
    const { state } = await game.state();
    assert.deepEqual(state.window, [780, 1688], 'the display is the window in device pixels');
    assert.equal(state.globals.monetisationSettings.AdsEnabled, 1);
    await pressPlay(game, { touch: true });
    await openLevel(game, 0, 0, { touch: true });
    await game.page.waitForTimeout(1500);  // the banner slides in
    const { state: level } = await game.state();
    assert.ok(level.ads.length > 0 || game.logs.some((l) => /banner/i.test(l)), 'the ad service was asked');
    await game.screenshot('android-1-level-with-banner');
  });
});

describe('saves in the browser\'s storage', () => {
  let context;
  after(() => context?.close());

  it('a save the browser does not keep is logged', async () => {
    context = await web.browser.newContext(phone);
    const game = await Game.open(context, web.server.url);
    await game.waitForEntity('ButtonSound_OnOff', (e) => e.alpha >= 1);
    await game.state();  // past log lines are read
    await game.page.evaluate(() => {
      FS.syncfs = (populate, done) => setTimeout(() => done(new Error('QuotaExceededError')), 0);
    });
    const button = entity((await game.state()).state, 'ButtonSound_OnOff');
    await game.tap(button.x, button.y, { touch: true });
    const line = await game.waitFor('the log line', (s) =>
      s.log.find((l) => l.includes('in the browser\'s storage')));
    assert.match(line, /user_preferences_new\.ini.*QuotaExceededError.*not saved for the next visit/);
    assert.equal(await game.page.evaluate(() => window.tesseraStats.failedSyncs), 1);
  });
});

describe('the download', () => {
  let context;
  after(() => context?.close());

  it('a first visit loads at most 1.5 MB gzipped', async () => {
    context = await web.browser.newContext(desktop);
    const page = await context.newPage();
    const loaded = [];
    page.on('response', (r) => loaded.push(r));
    const game = new Game(page);
    await game.load(web.server.url);
    await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true));
    let total = 0;
    const sizes = {};
    for (const response of loaded) {
      if (!response.ok()) continue;
      const body = await response.body();
      const gz = zlib.gzipSync(body, { level: 9 }).length;
      const name = new URL(response.url()).pathname;
      sizes[name] = (sizes[name] || 0) + gz;
      total += gz;
    }
    console.log('first visit, gzipped bytes:', JSON.stringify(sizes), 'total', total);
    assert.ok(total <= 1.5 * 1024 * 1024, `${total} bytes gzipped`);
  });
});
