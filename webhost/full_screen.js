// On a tablet or phone the game plays full screen: the first touch asks the
// browser for it, and then for the landscape lock (which browsers grant only
// in full screen). Either may be refused; the player may also leave full
// screen by the browser's own means. The game plays on in the window either
// way, and is not asked again. What happened is kept on witchparty.fullScreen.
(function () {
  if (!(navigator.maxTouchPoints > 0)) return; // no touch screen: the mouse's window stays as it is
  if (matchMedia('(display-mode: fullscreen)').matches) return; // started from the home screen: full screen already

  function refused(error) { return 'refused: ' + (error && error.message || error); }

  function ask() {
    window.removeEventListener('touchend', ask, true);
    var state = witchparty.fullScreen = {fullScreen: 'asked', landscape: 'not asked'};
    var page = document.documentElement;
    var request = page.requestFullscreen || page.webkitRequestFullscreen;
    if (!request) {
      state.fullScreen = 'refused: this browser has no full screen';
      return;
    }
    // Safari's older call gives no promise.
    Promise.resolve(request.call(page, {navigationUI: 'hide'})).then(function () {
      state.fullScreen = 'granted';
      if (!screen.orientation || !screen.orientation.lock) throw new Error('this browser cannot lock it');
      state.landscape = 'asked';
      return screen.orientation.lock('landscape').then(function () { state.landscape = 'locked'; });
    }).catch(function (error) {
      if (state.fullScreen === 'granted') state.landscape = refused(error);
      else state.fullScreen = refused(error);
    });
  }

  // A touch's end is what lets a page ask for full screen (its start does not).
  window.addEventListener('touchend', ask, true);
})();
