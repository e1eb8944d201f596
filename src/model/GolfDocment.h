#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "model/GolfAndroidInfo.h"
#include "model/GolfClubAnalysis.h"
#include "model/GolfCompile.h"
#include "model/GolfCourseMgr.h"
#include "model/GolfLocusMgr.h"
#include "model/GolfObjectMgr.h"
#include "model/GolfOption.h"
#include "model/GolfPlay.h"
#include "model/GolfSaveNotice.h"
#include "model/GolfSenData.h"
#include "model/GolfSenInfo.h"
#include "model/GolfShot.h"
#include "model/GolfTableMgr.h"
#include "model/GolfTempMgr.h"
#include "model/GolfUserMgr.h"
#include "model/GolfVideoMgr.h"
#include "model/GolfViewDlg.h"
#include "platform/engine/Handle.h"

class BT_ManagerScript;  // the sensor link component
class ActivityBridge;    // the app's own activity

namespace _GolfLib {

// The storage block behind GolfDocment's members, in their declaration order, each with its
// value at start. Only GolfDocment uses it.
struct GolfDocmentRecords {
    GolfCompile gCompile;
    bool m_DebugKey_Show = false;  // developer key overlay shown
    int m_DebugKey_Type = 0;       // developer key overlay page
    // Keyboard shot simulator values (developer builds).
    float m_ShotKey_Speed = 10.0f;  // ball speed
    float m_ShotKey_Speed1 = 10.0f;
    float m_ShotKey_AngleFront = 20.0f;  // degrees
    float m_ShotKey_AngleSide = 0.0f;    // degrees
    float m_ShotKey_SpinBack = 0.0f;
    float m_ShotKey_SpinSide = 0.0f;
    std::string m_Directory_MainPlay;        // the app's data folder
    std::string m_Directory_MainBack;        // system backup folder
    std::vector<int> m_Directory_CouseList;  // course indexes the course-data trees hold
    bool m_Directory_CouseUse = false;       // a base course-data tree is on removable storage
    std::string m_Directory_CouseBase;       // base course-data tree (removable storage)
    std::string m_Directory_CousePlay;       // play course-data tree (app data folder)
    std::string m_Directory_CouseBack;       // backup course-data tree
    std::string m_Directory_CousePay;        // folder of add-on courses
    int m_Test_Type001 = 0;                  // not used
    // Developer buffers written by the swing analysis on the sensor worker thread and
    // shown by the developer tools.
    std::array<std::atomic<float>, 3> m_TestLevel_Speed{};
    std::array<std::atomic<float>, 3> m_TestLevel_Side{};
    std::array<std::atomic<float>, 3> m_TestLevel_Spin{};
    std::shared_ptr<void> m_AndroidJavaClass;  // the engine's player class; opaque
    // The app's own activity; every bridge call is skipped while it is none.
    std::shared_ptr<ActivityBridge> m_AndroidJavaObject;
    GolfPlay gPlay;
    GolfViewDlg gViewDlg;
    GolfShot gShotData;
    GolfAndroidInfo gAndroid;
    GolfUserMgr gUser;
    GolfCourseMgr gCourse;
    std::array<std::string, 2> gTeamName;  // gateball team names
    GolfOption gOption;
    bool m_SenMgrEvent = false;         // not used
    Handle<BT_ManagerScript> m_SenMgr;  // set when the sensor object is created
    GolfSenData m_SenData;
    GolfSenInfo m_SenInfo;
    GolfSaveNotice gSaveNotice;  // settings saves that failed, for the save notice
    GolfTempMgr gTempMgr;
    GolfObjectMgr gObjectMgr;
    GolfLocusMgr gLocusMgr;
    _GolfTemp::GolfTableMgr gTableMgr;
    GolfClubAnalysis gClubAnalysis;
    GolfVideoMgr gWebVideo;
};

// The process-wide holder of the game model. Every member is static and lives until the
// process ends; all of them sit in one block built before the game's first frame, in the
// order below, so that Reset can rebuild the whole model as at start.
//
// The names are references into that block: GolfDocment::gPlay.m_ViewMode reads as a plain
// static member, and the references stay valid across Reset (the block is rebuilt in place,
// so atomics keep their addresses).
class GolfDocment {
    static inline GolfDocmentRecords s_Records;

  public:
    GolfDocment() = delete;

    static inline GolfCompile& gCompile = s_Records.gCompile;
    static inline bool& m_DebugKey_Show = s_Records.m_DebugKey_Show;
    static inline int& m_DebugKey_Type = s_Records.m_DebugKey_Type;
    static inline float& m_ShotKey_Speed = s_Records.m_ShotKey_Speed;
    static inline float& m_ShotKey_Speed1 = s_Records.m_ShotKey_Speed1;
    static inline float& m_ShotKey_AngleFront = s_Records.m_ShotKey_AngleFront;
    static inline float& m_ShotKey_AngleSide = s_Records.m_ShotKey_AngleSide;
    static inline float& m_ShotKey_SpinBack = s_Records.m_ShotKey_SpinBack;
    static inline float& m_ShotKey_SpinSide = s_Records.m_ShotKey_SpinSide;
    static inline std::string& m_Directory_MainPlay = s_Records.m_Directory_MainPlay;
    static inline std::string& m_Directory_MainBack = s_Records.m_Directory_MainBack;
    static inline std::vector<int>& m_Directory_CouseList = s_Records.m_Directory_CouseList;
    static inline bool& m_Directory_CouseUse = s_Records.m_Directory_CouseUse;
    static inline std::string& m_Directory_CouseBase = s_Records.m_Directory_CouseBase;
    static inline std::string& m_Directory_CousePlay = s_Records.m_Directory_CousePlay;
    static inline std::string& m_Directory_CouseBack = s_Records.m_Directory_CouseBack;
    static inline std::string& m_Directory_CousePay = s_Records.m_Directory_CousePay;
    static inline int& m_Test_Type001 = s_Records.m_Test_Type001;
    static inline std::array<std::atomic<float>, 3>& m_TestLevel_Speed =
        s_Records.m_TestLevel_Speed;
    static inline std::array<std::atomic<float>, 3>& m_TestLevel_Side = s_Records.m_TestLevel_Side;
    static inline std::array<std::atomic<float>, 3>& m_TestLevel_Spin = s_Records.m_TestLevel_Spin;
    static inline std::shared_ptr<void>& m_AndroidJavaClass = s_Records.m_AndroidJavaClass;
    static inline std::shared_ptr<ActivityBridge>& m_AndroidJavaObject =
        s_Records.m_AndroidJavaObject;
    static inline GolfPlay& gPlay = s_Records.gPlay;
    static inline GolfViewDlg& gViewDlg = s_Records.gViewDlg;
    static inline GolfShot& gShotData = s_Records.gShotData;
    static inline GolfAndroidInfo& gAndroid = s_Records.gAndroid;
    static inline GolfUserMgr& gUser = s_Records.gUser;
    static inline GolfCourseMgr& gCourse = s_Records.gCourse;
    static inline std::array<std::string, 2>& gTeamName = s_Records.gTeamName;
    static inline GolfOption& gOption = s_Records.gOption;
    static inline bool& m_SenMgrEvent = s_Records.m_SenMgrEvent;
    static inline Handle<BT_ManagerScript>& m_SenMgr = s_Records.m_SenMgr;
    static inline GolfSenData& m_SenData = s_Records.m_SenData;
    static inline GolfSenInfo& m_SenInfo = s_Records.m_SenInfo;
    static inline GolfSaveNotice& gSaveNotice = s_Records.gSaveNotice;
    static inline GolfTempMgr& gTempMgr = s_Records.gTempMgr;
    static inline GolfObjectMgr& gObjectMgr = s_Records.gObjectMgr;
    static inline GolfLocusMgr& gLocusMgr = s_Records.gLocusMgr;
    static inline _GolfTemp::GolfTableMgr& gTableMgr = s_Records.gTableMgr;
    static inline GolfClubAnalysis& gClubAnalysis = s_Records.gClubAnalysis;
    static inline GolfVideoMgr& gWebVideo = s_Records.gWebVideo;

    // Rebuilds every member in place, in declaration order, as at start. For tests and for a
    // fresh start only: no other thread may touch the model meanwhile (the sensor worker
    // thread must not be running).
    static void Reset();
};

}  // namespace _GolfLib
