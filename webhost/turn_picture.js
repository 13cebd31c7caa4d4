// The picture asking to turn an upright phone or tablet, over the whole
// page until the device is turned (the web host says when:
// webhost/TurnPicture.cpp). Made the first time it shows; whether it shows
// is kept on witchparty.turnPictureShown.
witchparty.turnPicture = function (shown) {
  var turn = document.getElementById('turn-device');
  if (!turn) {
    turn = document.createElement('div');
    turn.id = 'turn-device';
    turn.style.cssText = 'position:fixed;inset:0;align-items:center;justify-content:center;' +
                         'background:#2e2a5c;z-index:10;touch-action:none';
    var picture = document.createElement('img');
    picture.src = '{{kTurnDevicePicture}}';
    picture.alt = '';
    picture.style.cssText = 'width:min(90vw,67.5vh);height:auto';
    turn.appendChild(picture);
    document.body.appendChild(turn);
  }
  turn.style.display = shown ? 'flex' : 'none';
  witchparty.turnPictureShown = shown;
};
