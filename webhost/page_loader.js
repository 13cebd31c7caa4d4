// The page's loading: fetches the game's WebAssembly and its asset package
// with a figure of how much has come, hands them to the game's scripts
// (Module.wasmBinary, Module.getPreloadedPackage) and starts those. A
// download that fails shows a picture with a try-again button, which fetches
// again what had not come. Once the game runs, the service worker is
// registered that keeps the page for offline play, and a newer build it has
// fetched is told to take over for the next start.
(function () {
  // The big files and their sizes in bytes (make_site.py fills them in).
  var SIZES = {{sizes}};
  var BIG_FILES = Object.keys(SIZES);
  var SCRIPTS = ['witchparty-data.js', 'witchparty.js'];
  var MEGABYTE = 1024 * 1024;
  // A download that brings nothing for this long has failed.
  var STALLED_MS = 30000;

  // Per file: {loaded, done once all came, bytes until the game's scripts take
  // them, stop to abort its download}.
  var downloads = {};
  BIG_FILES.forEach(function (name) { downloads[name] = {loaded: 0, done: false, bytes: null, stop: null}; });
  var scriptsRun = 0;

  function megabytes(bytes) { return (bytes / MEGABYTE).toFixed(1); }

  // The bar and its figure: "42 %  5.1 of 12.2 MB".
  function showProgress() {
    var loaded = 0, total = 0;
    BIG_FILES.forEach(function (name) {
      loaded += downloads[name].loaded;
      total += SIZES[name];
    });
    var share = Math.min(1, loaded / total);
    document.querySelector('#bar div').style.width = (100 * share) + '%';
    document.getElementById('figure').textContent =
      Math.floor(100 * share) + ' %\u2003' + megabytes(loaded) + ' of ' + megabytes(total) + ' MB';
    witchparty.progress = {loaded: loaded, total: total};
  }

  function fetchFile(name) {
    var d = downloads[name];
    d.loaded = 0;
    var chunks = [];
    var stop = d.stop = new AbortController();
    var stalled = false;
    var watch = null;
    function watchAgain() {
      clearTimeout(watch);
      watch = setTimeout(function () { stalled = true; stop.abort(); }, STALLED_MS);
    }
    watchAgain();
    return fetch(name, {signal: stop.signal}).then(function (response) {
      if (!response.ok) throw new Error(name + ': the server answered ' + response.status);
      var reader = response.body.getReader();
      function read() {
        return reader.read().then(function (part) {
          if (part.done) return;
          watchAgain();
          chunks.push(part.value);
          d.loaded += part.value.length;
          showProgress();
          return read();
        });
      }
      return read();
    }).then(function () {
      clearTimeout(watch);
      if (d.loaded !== SIZES[name]) throw new Error(name + ': ' + d.loaded + ' of its ' + SIZES[name] + ' bytes came');
      var bytes = new Uint8Array(d.loaded);
      var at = 0;
      chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
      d.bytes = bytes.buffer;
      d.done = true;
    }, function (error) {
      clearTimeout(watch);
      throw stalled ? new Error(name + ': nothing came for ' + STALLED_MS / 1000 + ' s') : error;
    });
  }

  function runScript(name) {
    return new Promise(function (done, fail) {
      var script = document.createElement('script');
      script.src = name;
      script.onload = done;
      script.onerror = function () {
        script.remove();
        fail(new Error(name + ' did not come'));
      };
      document.body.appendChild(script);
    });
  }

  // The game's scripts in order, once; a script that did not come is asked again.
  function runScripts() {
    if (scriptsRun === SCRIPTS.length) return Promise.resolve();
    return runScript(SCRIPTS[scriptsRun]).then(function () {
      scriptsRun += 1;
      return runScripts();
    });
  }

  // Fetched while the big files come, so that they run at once when those
  // have come (runScripts then finds them fetched).
  function preloadScripts() {
    SCRIPTS.forEach(function (name) {
      var link = document.createElement('link');
      link.rel = 'preload';
      link.as = 'script';
      link.href = name;
      document.head.appendChild(link);
    });
  }

  function downloadFailed(error) {
    witchparty.downloadProblem = String(error && error.message || error);
    // The other download ends too: trying again starts each that had not come.
    BIG_FILES.forEach(function (name) { if (!downloads[name].done) downloads[name].stop.abort(); });
    console.warn('the download failed: ' + witchparty.downloadProblem);
    document.getElementById('loading').classList.add('failed');
  }

  function load() {
    document.getElementById('loading').classList.remove('failed');
    showProgress();
    var missing = BIG_FILES.filter(function (name) { return !downloads[name].done; });
    Promise.all(missing.map(fetchFile)).then(function () {
      Module.wasmBinary = downloads['witchparty.wasm'].bytes;
      // Taken once, when the package's script runs; the page need not hold it after.
      Module.getPreloadedPackage = function () {
        var bytes = downloads['witchparty.data'].bytes;
        downloads['witchparty.data'].bytes = null;
        return bytes;
      };
      return runScripts();
    }).catch(downloadFailed);
  }

  // A newer build the worker has fetched takes over once this page's game runs
  // (it has all its files by then), so the next start is wholly the new one.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').then(function (registration) {
      function takeOver(worker) { if (worker) worker.postMessage('take over'); }
      takeOver(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed') takeOver(worker);
        });
      });
    }).catch(function (error) {
      console.warn('the page cannot be kept for offline play: ' + error.message);
    });
  }

  var started = witchparty.started;
  witchparty.started = function () {
    started();
    keepForOffline();
  };
  document.getElementById('try-again').addEventListener('click', load);
  load();
  preloadScripts();
})();
