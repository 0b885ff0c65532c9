<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>언어를 선택하세요</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>언어를 선택하세요</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>데이터 로그 내보내기</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>데이터 로그 내보내기</translation>
    </message>
</context>
<context>
    <name>WarningPopup</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>내보내기가 완료되었습니다</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>인쇄 완료</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>인쇄가 완료되었습니다</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>로그 파일을 인쇄하는 중입니다.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>2분 동안 기다려 주세요.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>데이터 로그 인쇄</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>일련 번호: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>적정기 이름: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>버전: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>연결 상태: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>네트워크에 연결된 적정기가 없습니다</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>기록 파일 세트</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>표시할 로그가 없습니다. 가져오기 버튼을 눌러 로그를 가져오십시오</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>기록 가져온 날짜 </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>적정기 이름: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>파일 이름: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>적정: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>표준화: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>교정: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>측정: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>방법: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>삭제할 기록 파일을 하나 이상 선택하십시오</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>기록 파일 버전이 호환되지 않습니다</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>적정기가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>새 데이터가 없습니다</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>선택한 기록 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
</TS>
