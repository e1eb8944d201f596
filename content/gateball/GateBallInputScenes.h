#pragma once

// The gateball play input and display scenes: the touch-screen swing overlay
// "GamePlay_GateBallSenPlay", the in-play display "GamePlay_UserInfo1" and the aiming board
// popup "PopGateBallBoard".
void RegisterGateBallInputScenes();
