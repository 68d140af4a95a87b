// Drives headless Chromium through the board page as a player would: checks
// the verified section, uploads a replay file through the page's form, waits
// for the server to verify it, reloads the page and reports the verified row.
//   node board_upload.cjs MODULES CHROMIUM URL REPLAY SHOT
// Prints one JSON line: {"section":bool,"upload":"...","row":"..."}; exit 1
// on any failure.
const path = require('path');
const [modules, chromium, url, replay, shot] = process.argv.slice(2);
const puppeteer = require(path.join(modules, 'puppeteer-core'));

(async () => {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
  });
  const result = {};
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 1000});
    await page.goto(url, {waitUntil: 'load', timeout: 30000});
    result.section = await page.$eval('#verified h2', (h) => h.textContent === 'Verified runs');
    result.howToWatch = await page.$eval('#verified', (s) => s.textContent.includes('velkaro --replay'));

    const input = await page.$('form.upload input[type=file][name=replay]');
    await input.uploadFile(replay);
    await Promise.all([
      page.waitForNavigation({waitUntil: 'load', timeout: 30000}),
      page.click('form.upload button[type=submit]'),
    ]);
    result.upload = await page.evaluate(() => document.body.innerText.trim());

    // The verdict comes from the game run by the server: a few seconds at most.
    const deadline = Date.now() + 60000;
    for (;;) {
      await page.goto(url, {waitUntil: 'load', timeout: 30000});
      const row = await page.$('#verified-1 tbody tr');
      if (row) {
        result.row = await row.evaluate((r) => Array.from(r.cells, (c) => c.textContent).join('|'));
        result.link = await row.$eval('a', (a) => a.getAttribute('href'));
        break;
      }
      if (Date.now() > deadline) throw new Error('the run was never listed');
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
    const section = await page.$('#verified');
    await section.screenshot({path: shot});
  } finally {
    await browser.close();
  }
  console.log(JSON.stringify(result));
})().catch((error) => {
  console.error(String(error && error.stack || error));
  process.exit(1);
});
