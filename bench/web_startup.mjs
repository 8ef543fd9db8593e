// Measures the web build in Debian's Chromium: the time from the page's start to the game's
// first frame, the slowest frame of the start-up (its first 180 frames), and the processor time
// of a frame once the game has settled, on the main menu and in the first level. Each figure is
// the median over several fresh visits (new browser context, nothing cached).
//
//   node bench/web_startup.mjs [VISITS]   (the site: TESSERA_WEB_SITE, else build-web/game/site)
//
// Run it on a quiet machine: the figures are times, not counts.
import { Game, launchBrowser, startServer } from '../tests/web/support.mjs';

const visits = Number(process.argv[2] || 5);
const shapes = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  desktop: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
};

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// The mean processor time of the frames run over `ms` milliseconds from now.
async function meanFrameMs(page, ms) {
  const before = await page.evaluate(() => ({ ...window.tesseraStats }));
  await page.waitForTimeout(ms);
  const after = await page.evaluate(() => ({ ...window.tesseraStats }));
  return (after.frameMs - before.frameMs) / Math.max(1, after.frames - before.frames);
}

async function visit(browser, url, shape) {
  const context = await browser.newContext(shape);
  try {
    const game = await Game.open(context, url);
    await game.page.waitForFunction(() => window.tesseraStats.frames >= 180, null, { timeout: 30000 });
    const startup = await game.page.evaluate(() => ({ ...window.tesseraStats }));
    const menu = await meanFrameMs(game.page, 2000);
    const play = await game.waitForEntity('ButtonPlay', (e) => e.alpha >= 1);
    await game.tap(play.x, play.y);
    await game.waitForScreen('world_selection');
    const world = await game.waitForEntity('WorldPanel', (e) => e.fields.worldId === 0);
    await game.tap(world.x, world.y + 40);
    await game.waitForScreen('level_selection');
    const level = await game.waitForEntity('LevelPanel', (e) => e.fields.levelId === 0);
    await game.tap(level.x, level.y + 40);
    await game.waitFor('the level to take input', (s) => s.screen === 'game' && s.globals.state.steeringEnabled === 1);
    const inLevel = await meanFrameMs(game.page, 2000);
    return { firstFrameMs: startup.firstFrameMs, slowestStartupFrameMs: startup.slowestStartupFrameMs, menu, inLevel };
  } finally {
    await context.close();
  }
}

const server = await startServer();
const browser = await launchBrowser();
try {
  for (const [name, shape] of Object.entries(shapes)) {
    const runs = [];
    for (let i = 0; i < visits; ++i) runs.push(await visit(browser, server.url, shape));
    const figure = (key) => median(runs.map((r) => r[key])).toFixed(2);
    console.log(`${name}: first frame ${figure('firstFrameMs')} ms, slowest start-up frame ` +
      `${figure('slowestStartupFrameMs')} ms; CPU a frame: main menu ${figure('menu')} ms, ` +
      `first level ${figure('inLevel')} ms ` +
      `(medians of ${visits} visits)`);
  }
} finally {
  await browser.close();
  await server.stop();
}
