// What the browser tests share: the site's server, Debian's Chromium driven by playwright-core,
// and a player's hands on the game (taps and drags by mouse or touch, at the places the game's
// own state lines give for what is on screen).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const site = process.env.TESSERA_WEB_SITE || path.join(root, 'build-web', 'game', 'site');
export const shots = process.env.TESSERA_WEB_SHOTS || path.join(root, 'build-web', 'shots');

// Tiles are 40 view pixels; a held block is drawn this far above the pointer's tile.
const kTile = 40;

// The pages the tests play on: a phone's (touch, two device pixels a page pixel) and a desktop's.
export const phone = {
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
};
export const desktop = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

// Serves the site on 127.0.0.1 with the project's own server; resolves to its address.
export async function startServer(folder = site) {
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`no web build in ${folder} (scripts/web-build.sh makes it)`);
  }
  const server = spawn(path.join(root, 'scripts', 'web-serve.py'), [folder], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const lines = readline.createInterface({ input: server.stdout });
  const url = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    lines.on('line', (line) => {
      const m = line.match(/(http:\/\/127\.0\.0\.1:\d+\/)/);
      if (m) resolve(m[1]);
    });
  });
  return {
    url,
    stop() {
      server.kill();
      return new Promise((resolve) => (server.exitCode !== null ? resolve() : server.once('exit', resolve)));
    },
  };
}

// Chromium from the setting, else the first one on PATH.
export function findChromium() {
  if (process.env.TESSERA_CHROMIUM) return process.env.TESSERA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium on PATH (Debian: apt-get install chromium), nor TESSERA_CHROMIUM');
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    // This machine's network is closed: Chromium's own background traffic would only fail.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
  });
}

// A page of the game in a browser context of the given shape.
// Starts the site's server and a Chromium before a test file's tests and stops both after them.
// A test may stop the server and start another in its place (`web.server`).
export function serveSiteAndBrowser() {
  const web = {};
  before(async () => {
    web.server = await startServer();
    web.browser = await launchBrowser();
  });
  after(async () => {
    await web.browser?.close();
    await web.server?.stop();
  });
  return web;
}

export class Game {
  constructor(page) {
    this.page = page;
    this.logs = [];
    page.on('console', (m) => this.logs.push(m.text()));
    page.on('pageerror', (e) => this.logs.push('page error: ' + e.message));
  }

  static async open(context, url) {
    const game = new Game(await context.newPage());
    await game.load(url);
    return game;
  }

  async load(url) {
    await this.page.goto(url);
    await this.waitForFirstFrame();
  }

  async reload() {
    await this.page.reload();
    await this.waitForFirstFrame();
  }

  async waitForFirstFrame() {
    await this.page.waitForFunction(() => window.tesseraStats && window.tesseraStats.firstFrameMs !== null,
      null, { timeout: 30000 });
  }

  // The game's state line now: { portSpace, state }.
  state() {
    return this.page.evaluate(() => window.tesseraState());
  }

  // Polls the state until `check(state)` gives something truthy; resolves to it.
  async waitFor(what, check, timeout = 20000) {
    const end = Date.now() + timeout;
    let last = null;
    while (Date.now() < end) {
      last = await this.state();
      const found = last && check(last.state);
      if (found) return found;
      await this.page.waitForTimeout(50);
    }
    throw new Error(`waited ${timeout} ms for ${what}; the screen is ${last && last.state.screen}`);
  }

  waitForScreen(name) {
    return this.waitFor(`the ${name} screen`, (s) => s.screen === name && s);
  }

  // The first entity of a type that passes `check`.
  waitForEntity(type, check = () => true) {
    return this.waitFor(`a ${type}`, (s) => s.entities.find((e) => e.type === type && check(e)));
  }

  // Page (CSS) pixels of a point in the main view, through the same letterbox the game draws with.
  async toPage(x, y) {
    const { portSpace, state } = await this.state();
    const canvas = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width };
    });
    const view = state.views[0];
    const scale = Math.min(canvas.width / portSpace.width, canvas.height / portSpace.height);
    const offsetX = (canvas.width - portSpace.width * scale) / 2;
    const offsetY = (canvas.height - portSpace.height * scale) / 2;
    const portX = view.port.x + (x - view.view.x) * view.port.width / view.view.width;
    const portY = view.port.y + (y - view.view.y) * view.port.height / view.view.height;
    const ratio = canvas.width / canvas.cssWidth;
    return { x: canvas.left + (offsetX + portX * scale) / ratio,
             y: canvas.top + (offsetY + portY * scale) / ratio };
  }

  // A tap; with `hold`, a mouse press held across two of the game's frames, as a finger's is, so
  // that the game sees the press in one frame and the release in a later one.
  async tap(x, y, { touch = false, hold = false } = {}) {
    const p = await this.toPage(x, y);
    if (touch) {
      await this.page.touchscreen.tap(p.x, p.y);
    } else if (hold) {
      await this.page.mouse.move(p.x, p.y);
      await this.page.mouse.down();
      await this.frames();
      await this.page.mouse.up();
    } else {
      await this.page.mouse.click(p.x, p.y);
    }
  }

  // Drags from one view point to another in `steps` moves, a frame or so apart.
  // Lets the game draw two frames. The game sees where the pointer is once a frame, as a finger
  // that stays on the glass across frames; a press, a move and a release that all fell inside
  // one slow frame (while the page still paints sprites) would be a drag the game never saw.
  frames() {
    return this.page.evaluate(() => new Promise((done) =>
      requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  async drag(from, to, { touch = false, steps = 12 } = {}) {
    const a = await this.toPage(from.x, from.y);
    const b = await this.toPage(to.x, to.y);
    const at = (i) => ({ x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps });
    if (!touch) {
      await this.page.mouse.move(a.x, a.y);
      await this.page.mouse.down();
      await this.frames();
      for (let i = 1; i <= steps; ++i) {
        const p = at(i);
        await this.page.mouse.move(p.x, p.y);
        await this.page.waitForTimeout(16);
      }
      await this.frames();
      await this.page.mouse.up();
      return;
    }
    const cdp = await this.page.context().newCDPSession(this.page);
    const touchAt = (type, p) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
    await touchAt('touchStart', a);
    await this.frames();
    for (let i = 1; i <= steps; ++i) {
      await touchAt('touchMove', at(i));
      await this.page.waitForTimeout(16);
    }
    await this.frames();
    await touchAt('touchEnd', null);
    await cdp.detach();
  }

  // Drags a block so that its first square lands on the tile (column, row) of the board.
  async dragBlock(state, block, column, row, options) {
    const square = state.entities.find((e) => e.id === block.fields.squares[0]);
    const tile = state.entities.find((e) => e.type === 'SolutionTile');
    const lift = state.globals.settings.SelectedBlock_yTranslation;
    const x = tile.x + (column - tile.fields.tilePosX) * kTile;
    const y = tile.y + (row - tile.fields.tilePosY) * kTile;
    await this.drag({ x: square.x, y: square.y },
      { x: square.x + x - block.x, y: square.y + y - block.y - lift }, options);
  }

  async screenshot(name) {
    fs.mkdirSync(shots, { recursive: true });
    await this.page.screenshot({ path: path.join(shots, name + '.png') });
  }
}

// Where each block of the level on screen goes in the silhouette: a small exhaustive search,
// each block used once as it lies (blocks never rotate). Returns [{ block, column, row }].
export function solveLevel(state) {
  const tiles = state.entities.filter((e) => e.type === 'SolutionTile')
    .map((e) => [e.fields.tilePosX, e.fields.tilePosY]);
  const free = new Set(tiles.map(([c, r]) => c + ',' + r));
  const blocks = state.globals.state.blocksOnBoard.map((id) => state.entities.find((e) => e.id === id));
  const cells = (block) => block.fields.squares.map((id) => {
    const s = state.entities.find((e) => e.id === id);
    return [s.fields.tileTranslationX, s.fields.tileTranslationY];
  });
  const places = [];
  const place = (i) => {
    if (i === blocks.length) return free.size === 0;
    const shape = cells(blocks[i]);
    for (const [c, r] of tiles) {
      const [dc, dr] = shape[0];
      const covered = shape.map(([x, y]) => (c - dc + x) + ',' + (r - dr + y));
      if (!covered.every((k) => free.has(k))) continue;
      covered.forEach((k) => free.delete(k));
      places.push({ block: blocks[i], column: c - dc, row: r - dr });
      if (place(i + 1)) return true;
      places.pop();
      covered.forEach((k) => free.add(k));
    }
    return false;
  };
  if (!place(0)) throw new Error('the level on screen has no solution');
  return places;
}

export function entity(state, type, check = () => true) {
  return state.entities.find((e) => e.type === type && check(e));
}

export async function pressPlay(game, options) {
  const play = await game.waitForEntity('ButtonPlay', (e) => e.alpha >= 1);
  await game.tap(play.x, play.y, options);
  await game.waitForScreen('world_selection');
}

// Panels hang from the middle of their top edge; a finger lands a little below it, on a panel
// that is shown.
export async function openLevel(game, world, level, options) {
  const panel = await game.waitForEntity('WorldPanel', (e) => e.visible && e.fields.worldId === world);
  await game.tap(panel.x, panel.y + 40, options);
  await game.waitForScreen('level_selection');
  const levelPanel = await game.waitForEntity('LevelPanel', (e) => e.visible && e.fields.levelId === level);
  await game.tap(levelPanel.x, levelPanel.y + 40, options);
  return game.waitFor('the level to take input', (s) =>
    s.screen === 'game' && s.globals.state.steeringEnabled === 1 && s);
}

// Drags every block of the level on screen to its place in the silhouette, each once it is seen
// lying there, released.
export async function solveOnScreen(game, state, options = () => ({})) {
  for (const [i, { block, column, row }] of solveLevel(state).entries()) {
    await game.dragBlock(state, block, column, row, options(i));
    await game.waitFor(`block ${i} on the silhouette`, (s) => {
      const b = entity(s, 'Block', (e) => e.id === block.id);
      return b && b.fields.tilePosX === column && b.fields.tilePosY === row && !b.fields.isSelected && b;
    });
  }
}
