/*
 * Stores the row's sensor for one type and club slot, then saves the options.
 */
#include "sensor/PopBlueTooth2Sub.h"

#include "model/GolfDocment.h"

using _GolfLib::GolfDocment;

void PopBlueTooth2Sub::Assign(int type, int clubSlot) const {
    GolfDocment::gOption.BlueTooth_SetPlaySenNum(type, clubSlot, m_SenNum);
    GolfDocment::gOption.FileSave();
}
