#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GolfReturn.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class ActivityBridge;
class GameObject;
class Text;

// The first scene of the update chain. It looks for a newer app package on removable storage
// and hands it to the activity's installer; otherwise it copies the course data from the base
// tree into the play and backup trees when the base tree carries a newer data version,
// checking each copy's length, and then loads "Game_Update3".
//
// The activity answers "VersionCode" with the messages Version_NameStr1 and Version_NameStr2,
// and "Update_Refused" when it will not install (no update key, a bad signature, no package).
class Game_Update : public Component {
  public:
    // m_State values.
    static constexpr int kState_VersionWait = 100;  // waiting for the package's version texts
    static constexpr int kState_Install = 101;      // package handed to the installer
    static constexpr int kState_CopyBegin = 200;
    static constexpr int kState_Copying = 201;
    static constexpr int kState_CopyFailed = 300;  // a copy never reached its length
    static constexpr int kState_CopyDone = 1000;
    static constexpr int kState_NextScene = 1001;

    static constexpr float kVersionTimeOut = 10.0f;   // s the activity has to answer
    static constexpr float kCopyCheckTime = 0.2f;     // s between length checks
    static constexpr float kCopyRetryTime = 5.0f;     // s after which a copy is made again
    static constexpr int kCopyTries = 2;              // the second retry period fails the copy
    static constexpr float kCopyFailShowTime = 3.0f;  // s the failure stays on the screen
    static constexpr const char* kNextScene = "Game_Update3";

    int m_State = 0;
    Handle<GameObject> m_Company_BackImg;  // scene image
    std::shared_ptr<void> m_AndroidJavaClass;
    std::shared_ptr<ActivityBridge> m_AndroidJavaObject;
    bool m_Version_File = false;                           // a package was found
    std::string m_Version_FileName;                        // its path
    std::optional<std::string> m_Version_NameStr1;         // running app's version, once answered
    std::optional<std::string> m_Version_NameStr2;         // package's version, once answered
    float m_Version_TimeCount = 0.0f;                      // s waited for the answers
    bool m_Course_FileCopy = false;                        // course data must be copied
    std::vector<_GolfLib::GolfReturn> m_Course_FileList1;  // base to play
    std::vector<_GolfLib::GolfReturn> m_Course_FileList2;  // base to backup, same order
    int m_Course_FileCount = 0;                            // pair being copied
    float m_Course_FileTimes = 0.0f;                       // s, length-check timer
    int m_Course_LoopCount = 0;                            // retry periods of the current pair
    float m_Course_LoopTimes = 0.0f;                       // s, retry timer of the current pair
    float m_Course_FailTimes = 0.0f;                       // s the failure has been shown
    Handle<GameObject> m_CopyFile_Mesh;                    // scene object
    Handle<Text> m_CopyFile_Count;                         // "i / n"
    Handle<Text> m_CopyFile_Name;                          // source path being copied

    void Start() override;
    void Update() override;
    void OnMessage(const std::string& name, const std::string& argument) override;

    void AndroidJava_Init();
    void Version_Init();
    void Version_Update();
    void Course_CheckVersion();
    void Course_SetupFileList();
    void Course_Update();
    void Version_NameStr1(const std::string& text) { m_Version_NameStr1 = text; }
    void Version_NameStr2(const std::string& text) { m_Version_NameStr2 = text; }
    // The activity will not install: the chain goes on with the course copy.
    void Update_Refused(const std::string& reason);

    // "Quenzel.apk" for the TAVIK edition, else "Tovarix.apk".
    static std::string PackageName();

    // Operations nothing in the chain calls.
    void Course_Init();
    void LoadLevel_Next();
    void LoadLevelNext_Update3();
    void LoadLevelNext_Update4();
    void LoadLevelNext_GameSelect01();
    void LoadLevelNext_PopLoading();
    void Company_Init() {}

  private:
    void StartPair(int index);
    void ShowFailure();
};
