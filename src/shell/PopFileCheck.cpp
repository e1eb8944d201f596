/*
 * Compares the base tree with the play tree file by file and shows the result in a popup. The OK
 * button resets the run and FileCheck_Start lists the files; each Update then checks one file
 * until FileCheck_End stops the loop. m_Loop is the switch between the two looks of the popup:
 * progress while it is set, result and buttons while it is clear. The first difference found ends
 * the run.
 */
#include "shell/PopFileCheck.h"

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/FileSystem.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfReturn;

namespace {

void Show(const Handle<Text>& text, bool on) {
    if (Text* t = text.get()) {
        t->gameObject()->SetActive(on);
    }
}

void Show(const Handle<GameObject>& object, bool on) {
    if (GameObject* go = object.get()) {
        go->SetActive(on);
    }
}

std::string Seconds(float s) {
    return FormatNumber(s, "0.00");
}

}  // namespace

// Takes the present time as the starting point, so the first step in Update does not cover all the
// time since startup.
void PopFileCheck::Start() {
    m_TimePrev = Time::realtimeSinceStartup();
    m_TimeNext = m_TimePrev;
}

// Keeps two clocks for the run: one sums the engine's frame steps, the other the differences in
// real time. m_TimeMove is worked out even when no run is on, so a new run does not begin with the
// idle time as one big step.
void PopFileCheck::Update() {
    m_TimeNext = Time::realtimeSinceStartup();
    m_TimeMove = m_TimeNext - m_TimePrev;
    m_TimePrev = m_TimeNext;
    if (m_Loop) {
        // Checking one file per frame lets the progress text change between files. The check comes
        // before this frame's step is added, so a result text carries the times up to the frame
        // before.
        FileCheck_Update();
        Show(m_MsgCap1, true);
        Show(m_MsgCap2, false);
        m_LoopTimes += Time::deltaTime();
        m_LoopTimes2 += m_TimeMove;
        Text::SetText(m_MsgCap1, "FILE : " + std::to_string(m_FileCount) + " / " +
                                     std::to_string(m_FileList.size()) + "\n" +
                                     "TIME : " + Seconds(m_LoopTimes) + "\n" +
                                     "TIME : " + Seconds(m_LoopTimes2));
        Show(m_ButOk, false);
        Show(m_ButExit, false);
    } else {
        Show(m_MsgCap1, false);
        Show(m_MsgCap2, true);
        Show(m_ButOk, true);
        Show(m_ButExit, true);
    }
}

// The order matters: FileCheck_Start may fail at once through FileCheck_End, which clears m_Loop
// and writes m_MsgCap2. Setting the flag or clearing the text after it would undo that result.
void PopFileCheck::ButtonClick_Ok() {
    SoundManager::PlayButton(0);
    m_LoopTimes = 0.0f;
    m_Loop = true;
    Text::SetText(m_MsgCap1, "");
    Text::SetText(m_MsgCap2, "");
    m_FileCount = 0;
    m_FileList.clear();
    FileCheck_Start();
}

void PopFileCheck::ButtonClick_Exit() {
    SoundManager::PlayButton(0);
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}

// Walks the folders of the base tree and fills m_FileList with name, base path and play path. A
// missing folder or a different file count ends the run before any file is opened.
void PopFileCheck::FileCheck_Start() {
    const std::string& base = GolfDocment::m_Directory_CouseBase;
    const std::string& play = GolfDocment::m_Directory_CousePlay;
    if (!FileSystem::IsDirectory(base) || !FileSystem::IsDirectory(play)) {
        FileCheck_End("SD Cade Check!");
        return;
    }
    for (const std::string& folder : FileSystem::ListDirectories(base)) {
        const std::string from = base + "/" + folder;
        const std::string to = play + "/" + folder;
        if (!FileSystem::IsDirectory(from) || !FileSystem::IsDirectory(to)) {
            FileCheck_End("Directory No! \nDirectory Name : " + folder);
            return;
        }
        const std::vector<std::string> files = FileSystem::ListFiles(from);
        // This compares the counts alone. If a play file has another name but the counts agree,
        // the run goes on and ends at the "File No!" test in FileCheck_Update.
        if (files.size() != FileSystem::ListFiles(to).size()) {
            FileCheck_End("File Count No ! \nFile Name : " + folder);
            return;
        }
        for (const std::string& name : files) {
            GolfReturn record;
            record.m_Str1 = name;
            record.m_Str2 = from + "/" + name;
            record.m_Str3 = to + "/" + name;
            m_FileList.push_back(std::move(record));
        }
    }
}

// Tests one pair from cheap to costly: presence, then size, then content. Sizes of 1200 and 1180
// are reported without reading either file.
void PopFileCheck::FileCheck_Update() {
    if (!m_Loop) {
        return;
    }
    // A base tree without course folders has nothing to differ in: it checks OK at once.
    if (m_FileCount >= static_cast<int>(m_FileList.size())) {
        FileCheck_End("♥♥  OK! ♥♥ \nTime : " + Seconds(m_LoopTimes) +
                      "\nTime : " + Seconds(m_LoopTimes2));
        return;
    }
    const GolfReturn& record = m_FileList[static_cast<std::size_t>(m_FileCount)];
    const std::string name = record.m_Str1.value_or("");
    const std::string basePath = record.m_Str2.value_or("");
    const std::string playPath = record.m_Str3.value_or("");
    if (!FileSystem::IsFile(basePath) || !FileSystem::IsFile(playPath)) {
        FileCheck_End("File No! \nFile Name : " + name);
        return;
    }
    const auto baseSize = FileSystem::Length(basePath);
    const auto playSize = FileSystem::Length(playPath);
    // Two empty files are equal in length but still count as an error here.
    if (baseSize == 0 || playSize == 0) {
        FileCheck_End("File Size 0 ! \nFile Name : " + name);
        return;
    }
    if (baseSize != playSize) {
        FileCheck_End("File Size No !  \nFile Name : " + name + "\nFile 1 : " +
                      std::to_string(baseSize) + "\nFile 2 : " + std::to_string(playSize) + "\n");
        return;
    }
    const auto baseBytes = FileSystem::ReadAllText(basePath);
    const auto playBytes = FileSystem::ReadAllText(playPath);
    // A failed read counts as a difference. The two presence tests must come first, since the
    // texts are dereferenced right after them.
    if (!baseBytes || !playBytes || *baseBytes != *playBytes) {
        FileCheck_End("File Data No !  \nFile Name : " + name + "\n");
        return;
    }
    // The last match ends the run in the same frame: with 3 files the count becomes 3 and the OK
    // text is set without another Update.
    ++m_FileCount;
    if (m_FileCount >= static_cast<int>(m_FileList.size())) {
        FileCheck_End("♥♥  OK! ♥♥ \nTime : " + Seconds(m_LoopTimes) +
                      "\nTime : " + Seconds(m_LoopTimes2));
    }
}

// Clearing m_Loop makes the next Update show this text and bring back the buttons.
void PopFileCheck::FileCheck_End(const std::string& text) {
    m_Loop = false;
    Text::SetText(m_MsgCap2, text);
}
