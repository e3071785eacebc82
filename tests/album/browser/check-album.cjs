// Opens a generated web album in Debian's Chromium and checks it as a visitor would see it,
// served over HTTP by a plain static server that names no character set (as most do), so the
// page itself must say how its text is encoded:
// every thumbnail loaded (400 wide), and a click on the first one shows the full picture in the
// lightbox. Saves a screenshot of the open lightbox. Prints the heading as the browser decoded it.
// Usage: node check-album.cjs ALBUM_FOLDER SCREENSHOT.png FULL_WIDTH_OF_FIRST_PICTURE
const { chromium } = require('playwright-core');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const [albumDir, screenshot, fullWidthText] = process.argv.slice(2);
const fullWidth = Number(fullWidthText);

const flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

function fail(message) {
  throw new Error(message);
}

const contentTypes = {
  '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg', '.png': 'image/png', '.webp': 'image/webp',
};

// Serves the album folder on a free local port; resolves to the server once it listens.
function serveFolder(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = contentTypes[path.extname(file).toLowerCase()] || 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  const server = await serveFolder(path.resolve(albumDir));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumeno-album-chromium-'));
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: '/usr/bin/chromium',
      headless: true,
      args: flags,
      viewport: { width: 1280, height: 900 },
      timeout: 60000,
    });
    const page = context.pages()[0] || (await context.newPage());
    const pageErrors = [];
    page.on('pageerror', (e) => pageErrors.push(String(e)));
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`, { waitUntil: 'load' });

    const images = await page.$$eval('#images img', (all) =>
      all.map((i) => ({ src: i.getAttribute('src'), complete: i.complete, width: i.naturalWidth })));
    if (images.length === 0) fail('the album shows no pictures');
    for (const image of images) {
      if (!image.complete || image.width === 0) fail(`picture did not load: ${image.src}`);
      if (image.src.startsWith('thumb/') && image.width !== 400) {
        fail(`thumbnail ${image.src} is ${image.width} wide, not 400`);
      }
    }
    const hasLightbox = await page.evaluate(() => typeof SimpleLightbox === 'function');
    if (!hasLightbox) fail('the lightbox script did not load');

    const href = await page.$eval('#images a', (a) => a.href);
    await page.click('#images a');
    await page.waitForFunction(() => {
      const shown = document.querySelector('.sl-wrapper .sl-image img');
      return shown && shown.complete && shown.naturalWidth > 0;
    }, null, { timeout: 20000 });
    const shown = await page.$eval('.sl-wrapper .sl-image img', (i) => ({ src: i.src, width: i.naturalWidth }));
    if (shown.src !== href) fail(`the lightbox shows ${shown.src}, not ${href}`);
    if (shown.width !== fullWidth) fail(`the lightbox picture is ${shown.width} wide, not ${fullWidth}`);
    await page.waitForTimeout(800); // let the opening animation finish for the screenshot
    await page.screenshot({ path: screenshot });
    if (pageErrors.length) fail(`script errors: ${pageErrors.join('; ')}`);
    // What the browser made of the page's text: the heading as decoded, and the viewport line.
    const heading = await page.$eval('h1', (h) => h.textContent);
    const viewport = await page.$eval('meta[name="viewport"]', (m) => m.content).catch(() => '');
    console.log(JSON.stringify({ thumbnails: images.length, lightbox: shown, heading, viewport }));
  } finally {
    if (context) await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(String(e && e.stack ? e.stack : e));
  process.exit(1);
});
