/*
 * Appends a notification's bytes to the sending sensor's own buffer and cuts kFrameSize pieces
 * from its front. ParserWithDeviceAddressAction answers motion from a sensor that is not active
 * with a stop command; it offers the active sensor's frames to ParseActive first and passes what
 * is declined to ParseListed. Both parsers answer kFrameSize for a frame they took and -1
 * otherwise, and the buffer loop shifts or counts garbage by that answer. Motion goes into queues,
 * other results into members and the sensor's SensorInfo.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/core/Utf8.h"
#include "sensor/BT_ManagerScript.h"

// The receive path of the sensor link: the notifications of the listed sensors and the frame
// parser of the active sensor (motion, keys, battery, versions, authentication) and the others.

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint8_t kEnd = 'E';  // end mark of most frames
constexpr std::size_t kVersionBufSize = 32;
constexpr std::size_t kFirmwareBufSize = 16;

bool StartsWith(Bytes b, std::string_view text) {
    return b.size() >= text.size() && std::equal(text.begin(), text.end(), b.begin());
}

// Low byte first; the 16-bit cast restores the sign: bytes 0x34 0x12 give 4660, while 0xFE 0xFF
// give 65534 and so -2. The caller must ensure that at + 1 lies inside b.
std::int32_t Int16At(Bytes b, std::size_t at) {
    const auto u = static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
    return static_cast<std::int16_t>(u);
}

// W, X, Y, Z from byte `at` on.
QueueQuaternionData QuaternionAt(Bytes b, std::size_t at, std::int64_t timeStamp) {
    return {timeStamp, Int16At(b, at), Int16At(b, at + 2), Int16At(b, at + 4), Int16At(b, at + 6)};
}

// A version text: the bytes copied into a zero-filled buffer of bufSize and read up to the
// first NUL, so the buffer's padding never reaches a screen.
std::string VersionText(Bytes b, std::size_t from, std::size_t count, std::size_t bufSize) {
    // The array holds kVersionBufSize bytes whatever bufSize is, so count and bufSize must not
    // exceed 32. The callers keep count below bufSize, which leaves a NUL to stop at.
    std::array<std::uint8_t, kVersionBufSize> buf{};
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(from), count, buf.begin());
    const std::string_view whole(reinterpret_cast<const char*>(buf.data()), bufSize);
    // Invalid bytes become U+FFFD, one each, so the stored text is valid UTF-8 for display.
    return Utf8::Sanitize(whole.substr(0, whole.find('\0')));
}

}  // namespace

void BT_ManagerScript::DidUpdateCharacteristicWithDeviceAddressValueAction(
    const std::string& address, const std::string& /*characteristic*/, Bytes bytes) {
    SensorInfo* info = FindListed(address);
    if (info == nullptr) {
        return;
    }
    const std::size_t length = bytes.size();
    // Unparsed old bytes give way to new ones: when both together would pass the limit, the
    // remainder is dropped and the notification starts at the front.
    if (static_cast<std::size_t>(info->BufCount) + length > kBufAppendLimit) {
        info->BufCount = 0;
    }
    // A notification longer than the buffer's free space cannot be kept: it counts as a failure.
    if (length > SensorInfo::kDataBufSize - static_cast<std::size_t>(info->BufCount)) {
        if (++info->GabageCount > kGarbageLimit) {
            info->BufCount = 0;
            info->GabageCount = 0;
        }
        return;
    }
    std::copy(bytes.begin(), bytes.end(), info->DataBuf.begin() + info->BufCount);
    info->BufCount += static_cast<std::int32_t>(length);

    while (info->BufCount > 0) {
        // A remainder shorter than a frame also comes back as -1. It stays in the buffer for the
        // next notification to complete, but raises GabageCount like an unknown frame does; a
        // frame taken sets the count back to 0.
        const int used = ParserWithDeviceAddressAction(
            address, Bytes(info->DataBuf.data(), static_cast<std::size_t>(info->BufCount)));
        if (used != kFrameSize) {
            if (++info->GabageCount > kGarbageLimit) {
                info->BufCount = 0;
                info->GabageCount = 0;
            }
            break;
        }
        const int rest = info->BufCount - kFrameSize;
        if (rest <= 0) {
            info->BufCount = 0;
        } else {
            // The ranges overlap once rest exceeds kFrameSize, hence memmove.
            std::memmove(info->DataBuf.data(), info->DataBuf.data() + kFrameSize,
                         static_cast<std::size_t>(rest));
            info->BufCount = rest;
        }
        info->GabageCount = 0;
    }
}

int BT_ManagerScript::ParserWithDeviceAddressAction(const std::string& address, Bytes b) {
    // The parsers index up to byte 16 without a check of their own and rest on this test.
    if (b.size() < static_cast<std::size_t>(kFrameSize)) {
        return -1;  // every kind needs a whole frame
    }
    if (!IsActive(address)) {
        const bool motion =
            b[0] == 'Q' || (b[0] == 'A' && b[16] == kEnd) || (b[0] == 'D' && b[10] == kEnd);
        if (motion) {
            // A sensor that is not the active one has no business streaming.
            WriteToID(address, "MDST");
            m_nStopCheckCount = 0;
            return kFrameSize;
        }
        return ParseListed(address, b);
    }
    const int active = ParseActive(b);
    return active == kFrameSize ? active : ParseListed(address, b);
}

// Counts motion frames that arrive while the data is not wanted and sends the stop command once
// the count passes kStopCheckLimit, not at each frame.
void BT_ManagerScript::StopCheck() {
    if (++m_nStopCheckCount > kStopCheckLimit) {
        WriteToActive("MDST");
        m_nStopCheckCount = 0;
    }
}

int BT_ManagerScript::ParseActive(Bytes b) {
    const bool streaming = m_Link->m_bDataSending.load(std::memory_order_relaxed);
    // Two quaternions fill bytes 1 to 8 and 9 to 16, so byte 16 is data here and cannot be tested
    // as an end mark.
    if (b[0] == 'Q') {
        if (streaming) {
            m_Link->m_queueQuaternion.PushPair(QuaternionAt(b, 1, 0), QuaternionAt(b, 9, 0));
            m_nStopCheckCount = 0;
        } else {
            StopCheck();
        }
        return kFrameSize;
    }
    // Byte 1 is a sequence number, bytes 2 to 9 the quaternion, 10 to 15 the acceleration. Both
    // samples carry the same number, which ties them together across the two queues.
    if (b[0] == 'A' && b[16] == kEnd) {
        const std::int64_t seq = b[1];
        if (streaming) {
            m_Link->m_queueQuaternion.Push(QuaternionAt(b, 2, seq));
            m_queueAcc.Push(QueueAccData(seq, Int16At(b, 10), Int16At(b, 12), Int16At(b, 14)));
            m_nStopCheckCount = 0;
        } else {
            StopCheck();
        }
        m_eDataMode = DATA_MODE::DATA_MODE2;
        return kFrameSize;
    }
    if (b[0] == 'D' && b[10] == kEnd) {
        if (streaming) {
            m_Link->m_queueQuaternion.Push(QuaternionAt(b, 2, b[1]));
            m_nStopCheckCount = 0;
        } else {
            StopCheck();
        }
        return kFrameSize;
    }
    // KEY2DNE sets m_bPressKey2 and KEY2UPE clears it. Another digit or direction changes nothing,
    // yet the frame counts as taken and not as garbage.
    if (StartsWith(b, "KEY") && b[6] == kEnd) {
        const bool up = b[4] == 'U' && b[5] == 'P';
        const bool down = b[4] == 'D' && b[5] == 'N';
        if (up || down) {
            switch (b[3]) {
                case '1':
                    m_bPressKey1 = down;
                    break;
                case '2':
                    m_bPressKey2 = down;
                    break;
                case '3':
                    m_bPressKey3 = down;
                    break;
                default:
                    break;
            }
        }
        return kFrameSize;
    }
    if (StartsWith(b, "POWEROFF") && b[9] == kEnd) {
        switch (b[8]) {
            case '1':
                m_eDisconnectCode = DISCONNECT_CODE::POWER_SAVING;
                break;
            case '2':
                m_eDisconnectCode = DISCONNECT_CODE::LOW_BATTERY;
                break;
            case '3':
                m_eDisconnectCode = DISCONNECT_CODE::USER_POWEROFF;
                break;
            case '4':
                m_eDisconnectCode = DISCONNECT_CODE::ID_AUTHENTIFICATION;
                break;
            default:
                break;
        }
        return kFrameSize;
    }
    if (StartsWith(b, "STABLE") && b[7] == kEnd) {
        m_eSensorStable = b[6] == '1' ? SENSOR_STABLE::STABLE : SENSOR_STABLE::NOT_STABLE;
        return kFrameSize;
    }
    return -1;
}

int BT_ManagerScript::ParseListed(const std::string& address, Bytes b) {
    SensorInfo* info = FindListed(address);
    if (info == nullptr) {
        return -1;
    }
    if (StartsWith(b, "WHO") && b[3] == kEnd) {
        WriteToID(address, m_Identity.m_IdentityReply);
        return kFrameSize;
    }
    const std::string& tag = m_Identity.m_AuthTag;
    // The length test comes first because StartsWith answers true for an empty tag whatever the
    // frame holds. The tag is also tried before the 'F' branch, which claims every frame starting
    // with that letter.
    if (tag.size() == SensorIdentity::kAuthTagLength && StartsWith(b, tag) && b[5] == kEnd) {
        info->Authentification = true;
        return kFrameSize;
    }
    if (StartsWith(b, "Ver")) {
        // An end mark at byte 7 means the short form: Ver1.02E gives "1.02". Otherwise bytes 3 to
        // 16 are taken.
        info->DeviceVersion = b[7] == kEnd ? VersionText(b, 3, 4, kVersionBufSize)
                                           : VersionText(b, 3, 14, kVersionBufSize);
        return kFrameSize;
    }
    if (b[0] == 'F') {
        info->FirmwareVersion = VersionText(b, 1, 7, kFirmwareBufSize);
        return kFrameSize;
    }
    if (StartsWith(b, "BG") && b[3] == kEnd) {
        // Values up to 128 stay as they are and higher ones turn negative: 129 becomes -127, 255
        // becomes -1.
        info->BatteryGauge = b[2] <= 128 ? b[2] : b[2] - 256;
        info->LastUpdateTime = std::chrono::system_clock::now();
        return kFrameSize;
    }
    return -1;
}
