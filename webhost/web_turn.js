// The picture asking to turn an upright phone or tablet: the browser half
// of webhost/TurnPicture.cpp. It covers the whole page, over the game,
// until the device is turned; made the first time it is shown.
mergeInto(LibraryManager.library, {
  wp_turn_picture_show: function (shown) {
    var turn = document.getElementById('turn-device');
    if (!turn) {
      turn = document.createElement('div');
      turn.id = 'turn-device';
      turn.style.cssText = 'position:fixed;inset:0;display:flex;align-items:center;justify-content:center;' +
                           'background:#2e2a5c;z-index:10;touch-action:none';
      var picture = document.createElement('img');
      picture.src = 'turn_device.svg';
      picture.alt = '';
      picture.style.cssText = 'width:min(90vw,67.5vh);height:auto';
      turn.appendChild(picture);
      document.body.appendChild(turn);
    }
    turn.hidden = !shown;
    turn.style.display = shown ? 'flex' : 'none';
    witchparty.turnPictureShown = !!shown;
  },
});
