/*
 * Hands over to the loader scene and keeps the first loading flag raised for this component's
 * lifetime.
 */
#include "play/PopLoading.h"

#include "model/GolfDocment.h"
#include "platform/engine/SceneManager.h"

using _GolfLib::GolfDocment;

void PopLoading::Awake() {
    SceneManager::LoadScene(kLoaderScene);
    GolfDocment::gViewDlg.m_Pop_Loading = true;
    GolfDocment::gViewDlg.m_Pop_Loading2 = true;
}

void PopLoading::OnDestroy() {
    GolfDocment::gViewDlg.m_Pop_Loading = false;
}
