"""What the tests ask of the page's service worker (webhost/service-worker.js):
when a visit's files are all kept, which caches there are, and the network
switched off for a tab."""

# The caches of the page's origin, each with the number of files it holds.
CACHES = """
(async () => {
  const found = {};
  for (const name of await caches.keys()) found[name] = (await (await caches.open(name)).keys()).length;
  return found;
})()
"""

# Waits until the page's worker is active and its cache holds every file of
# the site; gives that cache's name.
KEPT = """
(async () => {
  const registration = await navigator.serviceWorker.ready;
  const worker = registration.active;
  if (worker.state !== 'activated')
    await new Promise((done) => worker.addEventListener('statechange', () => worker.state === 'activated' && done()));
  const names = await caches.keys();
  return names.length === 1 ? names[0] : null;
})()
"""


def keep(page, site_files, timeout=60):
    """Waits until the visit's files are kept; gives the cache's name and what it holds."""
    name = page.wait_for(KEPT, timeout=timeout, what="the service worker to keep the page")
    page.wait_for(f"({CACHES}).then((found) => found[{name!r}] === {site_files})", timeout=timeout,
                  what="every file in the cache")
    return name, page.evaluate(CACHES)


def switch_off_network(page):
    """The tab's network is offline (Network.emulateNetworkConditions); gives the protocol's answer."""
    page.call("Network.enable")
    return page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)
