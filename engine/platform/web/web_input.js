// The browser's back button as the game's back key: the browser half of
// engine/platform/web/WebInput.cpp.
//
// The game holds a page of the browser's history of its own (added at the
// player's first touch or key, as browsers skip pages added without one).
// Back takes the player off it, which the game hears as its back key; the
// next touch or key adds it again. A press of back with no touch in between
// leaves the game's page as usual.
mergeInto(LibraryManager.library, {
  wp_web_listen_for_back: function (pressed) {
    var key = 'witchPartyBack';
    var onOwnPage = function () { return !!(history.state && history.state[key]); };
    var held = onOwnPage(); // the page was reloaded on the game's own history page
    var hold = function () {
      if (held) return;
      var state = {};
      state[key] = true;
      history.pushState(state, '');
      held = true;
    };
    ['mousedown', 'touchstart', 'keydown'].forEach(function (type) {
      window.addEventListener(type, hold, true);
    });
    window.addEventListener('popstate', function () {
      if (onOwnPage()) { // forward onto it again
        held = true;
        return;
      }
      if (!held) return;
      held = false;
      {{{ makeDynCall('v', 'pressed') }}}();
    });
  },
});
