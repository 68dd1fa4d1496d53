#pragma once

#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// Time away and attendance. The three that only ask show no toast.
class AttendanceRequests : public RequestSender {
public:
    void SendUpdateLogOutData(Callback callback = {});
    void SendGetUserOffLineData(Callback callback = {});
    void SendGetUserAttendanceData(Callback callback = {});
    void SendGetAttendanceFirstInfo(Callback callback = {});
    void SendRewardAttendanceFirst(int index, Callback callback = {});
};
