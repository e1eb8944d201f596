#include "devtools/MainProcessor_DebugKey.h"

void MainProcessor_DebugKey::Debug_Text01() {}
void MainProcessor_DebugKey::Debug_Text02() {}
void MainProcessor_DebugKey::Debug_Text03() {}
void MainProcessor_DebugKey::Debug_Text05() {}
void MainProcessor_DebugKey::Debug_Text07() {}
void MainProcessor_DebugKey::Debug_Text08() {}
void MainProcessor_DebugKey::Debug_Text09() {}
void MainProcessor_DebugKey::Debug_Text10() {}
void MainProcessor_DebugKey::Debug_Text11() {}
