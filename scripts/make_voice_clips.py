#!/usr/bin/env python3
"""Writes the voice clips of the sound service's language banks under content/assets.

Each line of LINES is spoken by espeak-ng in its language's voice and kept as a 16-bit mono
WAV at 22050 Hz (espeak-ng's own rate) in Sound/Language/<folder>/<clip>.wav, trimmed of the
silence around it and brought to one peak level. The clips are committed, so the game needs no
speech program to play them; a recorded voice under the same name replaces one without code.

Usage: scripts/make_voice_clips.py [assets folder]   (default: content/assets)
Needs the espeak-ng program (scripts/setup.sh installs it).
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

# The voices the speech host uses for the same languages, except Chinese: espeak-ng 1.51's
# "cmn" voice reads Chinese characters as pinyin with English tone numbers ("ni three hao
# three"); "cmn-latn-pinyin" says them in Mandarin.
VOICES = {
    "English": "en-us",
    "Korea": "ko",
    "Japan": "ja",  # reads kana only, so the Japanese lines are written in kana
    "China": "cmn-latn-pinyin",
}
WORDS_PER_MINUTE = 160  # a little slower than espeak-ng's 175, as a caddie calls it out
PEAK = 0.85  # of full scale, the same for every clip so the languages sound equally loud
SILENCE = 0.01  # of full scale: quieter samples at either end are cut
PAD = 0.02  # s of quiet kept before and after the words

# One row per clip and language: folder, clip name, what is said.
LINES = [
    # Scores of a finished hole.
    ("English", "Score01_HoleInOne", "Hole in one!"),
    ("Korea", "Score01_HoleInOne", "홀인원!"),
    ("Japan", "Score01_HoleInOne", "ホールインワン！"),
    ("China", "Score01_HoleInOne", "一杆进洞！"),
    ("English", "Score02_Albatross", "Albatross!"),
    ("Korea", "Score02_Albatross", "알바트로스!"),
    ("Japan", "Score02_Albatross", "アルバトロス！"),
    ("China", "Score02_Albatross", "信天翁！"),
    ("English", "Score03_Eagle", "Eagle!"),
    ("Korea", "Score03_Eagle", "이글!"),
    ("Japan", "Score03_Eagle", "イーグル！"),
    ("China", "Score03_Eagle", "老鹰球！"),
    ("English", "Score04_Birdie", "Birdie!"),
    ("Korea", "Score04_Birdie", "버디!"),
    ("Japan", "Score04_Birdie", "バーディー！"),
    ("China", "Score04_Birdie", "小鸟球！"),
    ("English", "Score05_Par", "Par."),
    ("Korea", "Score05_Par", "파."),
    ("Japan", "Score05_Par", "パー。"),
    ("China", "Score05_Par", "标准杆。"),
    # 博忌 rather than 柏忌: the voice reads 柏 as bǎi, not bó.
    ("English", "Score06_Bogey1", "Bogey."),
    ("Korea", "Score06_Bogey1", "보기."),
    ("Japan", "Score06_Bogey1", "ボギー。"),
    ("China", "Score06_Bogey1", "博忌。"),
    ("English", "Score07_Bogey2", "Double bogey."),
    ("Korea", "Score07_Bogey2", "더블 보기."),
    ("Japan", "Score07_Bogey2", "ダブルボギー。"),
    ("China", "Score07_Bogey2", "双博忌。"),
    ("English", "Score08_Bogey3", "Triple bogey."),
    ("Korea", "Score08_Bogey3", "트리플 보기."),
    ("Japan", "Score08_Bogey3", "トリプルボギー。"),
    ("China", "Score08_Bogey3", "三博忌。"),
    ("English", "Score09_Bogey4", "Quadruple bogey."),
    ("Korea", "Score09_Bogey4", "쿼드러플 보기."),
    ("Japan", "Score09_Bogey4", "クアドラプルボギー。"),
    ("China", "Score09_Bogey4", "四博忌。"),
    ("English", "Score10_DoublePar", "Double par."),
    ("Korea", "Score10_DoublePar", "더블 파."),
    ("Japan", "Score10_DoublePar", "ダブルパー。"),
    ("China", "Score10_DoublePar", "双倍标准杆。"),
    # The lie where the ball stopped.
    ("English", "Area01_Green", "On the green."),
    ("Korea", "Area01_Green", "그린입니다."),
    ("Japan", "Area01_Green", "グリーンです。"),
    ("China", "Area01_Green", "上果岭。"),
    ("English", "Area02_Apron", "On the apron."),
    ("Korea", "Area02_Apron", "에이프런입니다."),
    ("Japan", "Area02_Apron", "エプロンです。"),
    ("China", "Area02_Apron", "果岭边缘。"),
    ("English", "Area03_Fairway", "Fairway."),
    ("Korea", "Area03_Fairway", "페어웨이입니다."),
    ("Japan", "Area03_Fairway", "フェアウェイです。"),
    ("China", "Area03_Fairway", "球道。"),
    ("English", "Area04_Rough", "In the rough."),
    ("Korea", "Area04_Rough", "러프입니다."),
    ("Japan", "Area04_Rough", "ラフです。"),
    ("China", "Area04_Rough", "长草区。"),
    ("English", "Area05_Bunker", "In the bunker."),
    ("Korea", "Area05_Bunker", "벙커입니다."),
    ("Japan", "Area05_Bunker", "バンカーです。"),
    ("China", "Area05_Bunker", "沙坑。"),
    ("English", "Area06_Hazard", "Hazard."),
    ("Korea", "Area06_Hazard", "해저드입니다."),
    ("Japan", "Area06_Hazard", "ハザードです。"),
    ("China", "Area06_Hazard", "障碍区。"),
    ("English", "Area07_OB", "Out of bounds."),
    ("Korea", "Area07_OB", "오비입니다."),
    ("Japan", "Area07_OB", "オービーです。"),
    ("China", "Area07_OB", "出界。"),
    ("English", "Nice01_Put", "Nice putt!"),
    ("Korea", "Nice01_Put", "나이스 퍼트!"),
    ("Japan", "Nice01_Put", "ナイスパット！"),
    ("China", "Nice01_Put", "推得漂亮！"),
    # A player called to the ball by number, for a full swing.
    ("English", "Swing01", "Player one, your shot."),
    ("Korea", "Swing01", "일번 선수, 샷 하세요."),
    ("Japan", "Swing01", "いちばんの かた、ショットを どうぞ。"),
    ("China", "Swing01", "一号球员，请击球。"),
    ("English", "Swing02", "Player two, your shot."),
    ("Korea", "Swing02", "이번 선수, 샷 하세요."),
    ("Japan", "Swing02", "にばんの かた、ショットを どうぞ。"),
    ("China", "Swing02", "二号球员，请击球。"),
    ("English", "Swing03", "Player three, your shot."),
    ("Korea", "Swing03", "삼번 선수, 샷 하세요."),
    ("Japan", "Swing03", "さんばんの かた、ショットを どうぞ。"),
    ("China", "Swing03", "三号球员，请击球。"),
    ("English", "Swing04", "Player four, your shot."),
    ("Korea", "Swing04", "사번 선수, 샷 하세요."),
    ("Japan", "Swing04", "よんばんの かた、ショットを どうぞ。"),
    ("China", "Swing04", "四号球员，请击球。"),
    # The same with the putter.
    ("English", "Putter01", "Player one, your putt."),
    ("Korea", "Putter01", "일번 선수, 퍼팅 하세요."),
    ("Japan", "Putter01", "いちばんの かた、パットを どうぞ。"),
    ("China", "Putter01", "一号球员，请推杆。"),
    ("English", "Putter02", "Player two, your putt."),
    ("Korea", "Putter02", "이번 선수, 퍼팅 하세요."),
    ("Japan", "Putter02", "にばんの かた、パットを どうぞ。"),
    ("China", "Putter02", "二号球员，请推杆。"),
    ("English", "Putter03", "Player three, your putt."),
    ("Korea", "Putter03", "삼번 선수, 퍼팅 하세요."),
    ("Japan", "Putter03", "さんばんの かた、パットを どうぞ。"),
    ("China", "Putter03", "三号球员，请推杆。"),
    ("English", "Putter04", "Player four, your putt."),
    ("Korea", "Putter04", "사번 선수, 퍼팅 하세요."),
    ("Japan", "Putter04", "よんばんの かた、パットを どうぞ。"),
    ("China", "Putter04", "四号球员，请推杆。"),
    # The address pose is taken.
    ("English", "Ready01", "Ready."),
    ("Korea", "Ready01", "준비!"),
    ("Japan", "Ready01", "レディー。"),
    ("China", "Ready01", "准备好。"),
]


def speak(voice, text):
    """espeak-ng's samples (ints) and rate for one line."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "line.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(WORDS_PER_MINUTE), "-w", path, text],
                       check=True)
        with wave.open(path, "rb") as w:
            if w.getnchannels() != 1 or w.getsampwidth() != 2:
                raise SystemExit(f"espeak-ng gave an unexpected format for {text!r}")
            rate = w.getframerate()
            frames = w.readframes(w.getnframes())
    return list(struct.unpack(f"<{len(frames) // 2}h", frames)), rate


def shape(samples, rate):
    """Trimmed to the words with a little quiet around them, one peak level, short fades."""
    quiet = SILENCE * 32767
    loud = [i for i, s in enumerate(samples) if abs(s) > quiet]
    if not loud:
        raise SystemExit("espeak-ng spoke nothing")
    pad = int(PAD * rate)
    out = samples[max(0, loud[0] - pad):loud[-1] + 1 + pad]
    gain = PEAK * 32767 / max(abs(s) for s in out)
    out = [s * gain for s in out]
    k = min(len(out) // 2, int(rate * 0.005))
    for i in range(k):
        g = i / k
        out[i] *= g
        out[-1 - i] *= g
    return out


def write(path, samples, rate):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s))))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def main():
    if shutil.which("espeak-ng") is None:
        raise SystemExit("espeak-ng is not installed (scripts/setup.sh installs it)")
    clips = sorted({clip for _, clip, _ in LINES})
    rows = {(folder, clip) for folder, clip, _ in LINES}
    missing = [(f, c) for f in VOICES for c in clips if (f, c) not in rows]
    if missing or len(rows) != len(LINES):
        raise SystemExit(f"every clip needs exactly one line per language; missing {missing}")
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "content", "assets")
    for folder, clip, text in LINES:
        samples, rate = speak(VOICES[folder], text)
        write(os.path.join(root, "Sound", "Language", folder, clip + ".wav"), shape(samples, rate),
              rate)


if __name__ == "__main__":
    main()
