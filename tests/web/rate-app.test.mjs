// The rate-app panel in Debian's Chromium: reached by the game's own rules (it comes after the
// eighth level solved, seven being solved before), its store link opened through window.open
// from inside the tap's own release, so that pop-up blockers allow it. The store is answered by
// the test: no network is used.
import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import {
  Game, desktop, entity, openLevel, pressPlay, serveSiteAndBrowser, solveOnScreen,
} from './support.mjs';

const web = serveSiteAndBrowser();

describe('the rate-app panel', () => {
  let context;
  after(() => context?.close());

  it('opens the store link from the tap itself', async () => {
    context = await web.browser.newContext(desktop);
    await context.route(/^https:\/\/play\.google\.com\//, (route) =>
      route.fulfill({ status: 200, contentType: 'text/html', body: '<title>store</title>' }));
    // Which event each window.open call came from.
    await context.addInitScript(() => {
      const open = window.open;
      window.tesseraOpened = [];
      window.open = function (url, ...rest) {
        window.tesseraOpened.push({ url: String(url), event: window.event ? window.event.type : null });
        return open.call(this, url, ...rest);
      };
    });
    const game = await Game.open(context, web.server.url);
    await pressPlay(game, {});
    let state = await openLevel(game, 0, 0, {});
    for (let level = 0; level < 8; ++level) {
      assert.equal(entity(state, 'RateAppPanel'), undefined, `no panel before level ${level + 1}`);
      await solveOnScreen(game, state);
      if (level < 7) {
        state = await game.waitFor(`level ${level + 2}`, (s) => s.screen === 'game' &&
          s.globals.state.currentLevelId === level + 1 && s.globals.state.steeringEnabled === 1 && s);
      }
    }
    const panel = await game.waitForEntity('RateAppPanel',
      (e) => e.alpha >= 1 && e.fields.steeringEnabled === 1);
    await game.screenshot('desktop-3-rate-app-panel');

    const opening = context.waitForEvent('page');
    await game.tap(panel.x, panel.y, { hold: true });
    const store = await opening;
    await store.waitForLoadState();
    assert.match(store.url(), /^https:\/\/play\.google\.com\/store\/apps\/details\?id=/);
    assert.equal(await store.title(), 'store');
    const opened = await game.page.evaluate(() => window.tesseraOpened);
    assert.equal(opened.length, 1, 'one store page');
    assert.equal(opened[0].event, 'mouseup', 'opened inside the tap\'s own release');
    // Back from the store (the game pauses while its page is hidden), the level ends as usual.
    await store.close();
    await game.page.bringToFront();
    await game.waitFor('the level-completed panel after it', (s) =>
      entity(s, 'LevelCompletedPanelController'));
  });
});
