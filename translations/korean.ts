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
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10일</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60일</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>기간 지정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>간략</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>상세</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>마지막 날짜를 선택하세요</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>마지막 날짜보다 늦지 않은
첫 날짜를 선택하세요</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>표시된 두 로그의 번호를
작은 번호부터 입력하세요</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>인쇄할 로그가 없습니다</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>프린터 연결 안 됨</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ZelkaZothK450</source>
        <translation>ZelkaZothK450</translation>
    </message>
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
        <source>Refresh</source>
        <translation>갱신</translation>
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
        <source>Logs</source>
        <translation>로그</translation>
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
        <translation>표정: </translation>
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
    <message>
        <source>History file not usable</source>
        <translation>기록 파일 사용 불가</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>기록 파일 저장 실패</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>적정기: %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>기록 파일 세트를 가져오는 중...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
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
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>선택한 파일 %n개를 삭제합니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>선택한 파일을 삭제합니까?</translation>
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
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>적정기 이름</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>방법 이름</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>교정 기록</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>교정 날짜</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>교정 시간</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>적정액 실제 농도</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>표정 날짜</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>표정 시간</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>역가 비</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>적정액 투입 날짜</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>적정액 투입 시간</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>적정 기법</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>적정 유형</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>공시험 값</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>공시험 날짜</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>공시험 시간</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>시약 양</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>시약 부피</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>시약 농도</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>시료 양</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>적정 제어</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>제어 설정</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>적정액 ID</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>적정액 공칭 농도</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>표정 기법</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>표정 종말점 수</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>표정 종말점 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>표정 종말점 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>표정 반응비</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>표준물질 이름</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>표준물질 양</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>표준물질 순도</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>표준물질 농도</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>적정액 분자량</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>적정액 사전 주입</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>적정액 최대 부피</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>표정 제어</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>사이클 번호</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>제외됨</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>시약 양</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>시료 농도 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>시료 농도 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>시료 농도 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>종말점 부피 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>종말점 부피 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>종말점 부피 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>종말점 값 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>종말점 값 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>종말점 값 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>결과 요약</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>평균 농도 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>평균 농도 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>평균 농도 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>종말점 부피</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>평균 농도</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>적정기 모델</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>방법 수정일</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>전극 유형</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>분해능</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>완충액 그룹</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>유효 자릿수</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>측정 단위</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>적정액 입력 방식</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>표정 종말점 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>표정 사전</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>교반</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>표정 교반 속도</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>적정 종말점</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>적정 종말점 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>적정 종말점 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>적정 표시</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>공시험 필요</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>적정 단위</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>반응비</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>시약 반응비</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>적정액 반응비</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>시약 분자량</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>시약 순도</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>시약 무게</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>시료 분자량</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>시료 밀도</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>총 용액 부피</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>적정 사전 주입</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>적정 최대 부피</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>적정 사전 교반</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>적정 교반</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>자동 인쇄</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>기기 이름</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>교정 기록 번호</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>교정 날짜</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>평균 기울기</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>평균 오프셋</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>적정액 실제 농도</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>적정액 표정 날짜</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>적정액 입력 날짜</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>적정 기법</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>공시험 입력 날짜 시간</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>시약 농도</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>시료 분자량</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>시료 양 값</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>적정 공정 제어</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>사용자 정의 공정 제어</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>시료 농도</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>종말점 부피</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>적정 소요 시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>시료 평균 농도</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>적정액 공칭 농도</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>표정 기법</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>표정 종말점 수</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>표정 결과 단위</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>표정 반응비</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>표준물질 양 값</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>표준물질 농도</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>적정액 분자량</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>적정액 사전</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>주입 부피</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>적정액 최대 총 부피</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>표정 공정 제어</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>적정액 실제 농도</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>표정 소요 시간</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>적정액 평균 농도</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>평균 온도</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>평균 기울기</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>평균 오프셋</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>시료 양 값</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>표준물질 양 값</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>소요 시간 (분)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>적정액 농도 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>RSD 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>RSD 2</translation>
    </message>
</context>
<context>
    <name>AllTitrationReportsValues</name>
    <message>
        <source>Calibrate Log</source>
        <translation>교정 기록</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>적정 제어</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>제어 설정</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>표정 종말점 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>사이클 번호</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>제외됨</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>시약 양</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>시료 농도 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>시료 농도 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>시료 농도 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>종말점 부피 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>종말점 부피 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>종말점 부피 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>종말점 값 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>종말점 값 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>종말점 값 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>결과 요약</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>평균 농도 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>평균 농도 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>평균 농도 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>종말점 부피</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>평균 농도</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>유효 자릿수</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>표정 사전</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>교반</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>적정 종말점</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>자동 인쇄</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>기기 이름</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>교정 기록 번호</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>교정 날짜</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>평균 기울기</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>평균 오프셋</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>적정액 실제 농도</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>적정액 표정 날짜</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>적정액 입력 날짜</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>공시험 입력 날짜 시간</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>사용자 정의 공정 제어</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>시료 농도</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>종말점 부피</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>적정 소요 시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>시료 평균 농도</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>적정액 공칭 농도</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>표정 기법</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>표정 종말점 수</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>표정 결과 단위</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>표정 반응비</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>적정액 사전</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>주입 부피</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>적정액 최대 총 부피</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>표정 공정 제어</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>적정액 실제 농도</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>표정 소요 시간</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>적정액 평균 농도</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>평균 온도</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>평균 기울기</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>평균 오프셋</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>시료 양 값</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>표준물질 양 값</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>소요 시간 (분)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>적정액 농도 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>RSD 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>RSD 2</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>적정기 모델</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>적정기 이름</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>방법 이름</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>방법 수정일</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>전극 유형</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>분해능</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>완충액 그룹</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>측정 단위</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>교정 기록 번호</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>교정 날짜</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>교정 시간</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>적정액 ID</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>적정액 입력 방식</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>농도 값</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>적정액 공칭 농도</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>적정액 실제 농도</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>표정 날짜</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>표정 시간</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>역가 비</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>적정액 투입 날짜</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>적정액 투입 시간</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>표정 기법</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>표정 종말점 수</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>표정 종말점 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>표정 종말점 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>표정 결과 단위</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>표정 반응비</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>표준물질 이름</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>표준물질 양</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>표준물질 양 값</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>표준물질 순도</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>표준물질 농도</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>적정액 분자량</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>적정액 사전 주입</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>적정액 최대 부피</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>표정 제어</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>DVmin</source>
        <translation>DVmin</translation>
    </message>
    <message>
        <source>DVmax</source>
        <translation>DVmax</translation>
    </message>
    <message>
        <source>dE/dt</source>
        <translation>dE/dt</translation>
    </message>
    <message>
        <source>tmin</source>
        <translation>tmin</translation>
    </message>
    <message>
        <source>tmax</source>
        <translation>tmax</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>표정 사전 교반</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>표정 교반 속도</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>적정 기법</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>적정 종말점 수</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>적정 종말점 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>적정 종말점 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>적정 종말점 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>적정 표시</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>적정 유형</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>공시험 필요</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>공시험 값</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>공시험 날짜</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>공시험 시간</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>적정 단위</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>반응비</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>시약 반응비</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>적정액 반응비</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>시약 양</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>시약 양 값</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>시약 분자량</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>시약 순도</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>시약 무게</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>시약 부피</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>시약 농도</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>시료 양</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>시료 양 값</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>시료 분자량</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>시료 밀도</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>총 용액 부피</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>적정 사전 주입</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>적정 최대 부피</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>공정 제어</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Titrate Threshold</source>
        <translation>적정 임계값</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>적정 사전 교반</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>일정 증분</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>측정 안정성</translation>
    </message>
    <message>
        <source>dVmin</source>
        <translation>dVmin</translation>
    </message>
    <message>
        <source>dVmax</source>
        <translation>dVmax</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>정밀도 수준</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>적정 교반</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>유효 자릿수</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>직접 측정 단위</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>전극 생성 일시</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>전극 수정 일시</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>적정액 ID</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>농도 입력 방식</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>농도 수동 입력값</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>공칭 농도</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>표정 기법</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>종말점 수</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>두 번째 종말점 값</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>결과 단위</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>표준물질 반응비</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>사용자 정의 표준물질 이름</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>시료 분자량</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>표준물질 농도</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>사전 주입 부피</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>최대 총 부피</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>표정 공정 제어</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>사전 교반 시간</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>교반 속도</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>적정액 농도 값</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>적정액 분자량</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>적정액 반응비</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>적정액 생성 일시</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>적정액 수정 일시</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>적정 기법</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>종말점 수</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>종말점 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>종말점 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>종말점 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>표시 단위</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>공시험 값</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>결과 단위</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>결과 단위 값</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>시약 분자량</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>시약 농도</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>적정액 최대 총 부피</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>시료 ID 값</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>시약 반응비</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>총 용액 부피</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA 공정 제어</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA 일정 증분</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA 측정 안정성</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA 정밀도</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>적정 생성 일시</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>적정 수정 일시</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>공시험 농도</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>적정 공정 제어</translation>
    </message>
    <message>
        <source>deltaE</source>
        <translation>델타 E</translation>
    </message>
    <message>
        <source>deltaVmin</source>
        <translation>델타 V 최소</translation>
    </message>
    <message>
        <source>deltaVmax</source>
        <translation>델타 V 최대</translation>
    </message>
    <message>
        <source>stablityCriteria</source>
        <translation>안정성 기준</translation>
    </message>
    <message>
        <source>tMin</source>
        <translation>t 최소</translation>
    </message>
    <message>
        <source>tMax</source>
        <translation>t 최대</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>임계값</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>데이터 로그</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>표 데이터</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>설정 매개변수</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>적정액 매개변수</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>적정</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>방법</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>방법 이름</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>생성일</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>수정일</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>전극</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>적정액</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>실행일</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>평균 포함</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>초기값</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>시료 농도 결과</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>종말점 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>시료량</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>적정 유형</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>전극 유형</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>공시험 농도</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>교정 기록</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>교정 날짜</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>공시험 날짜</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>표시할 로그가 없습니다</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>보고서: 적정 결과</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>보고서: 표정 결과</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>분석 결과:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>결과 요약</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>적정액 매개변수</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>적정 매개변수</translation>
    </message>
</context>
<context>
    <name>TitrationTabDataScreen</name>
    <message>
        <source>Vol</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
</context>
<context>
    <name>MeasureLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>측정 모드</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>환산값</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>밀리볼트</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temp. Input</source>
        <translation>온도 입력</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>센서 이름</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>교반 속도</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>분해능</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>완충액 그룹</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>유효 자릿수</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>직접 측정 단위</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>실행일</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>실행일</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>평균 포함</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>시료 농도 결과</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>전극 기울기</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>정밀도 수준</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>첨가 회수율</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>시료 양</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>총 용액 부피</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>방법 이름</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>공시험 농도</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>부피（mL）</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>종말점 값（mV）</translation>
    </message>
</context>
<context>
    <name>MKAAdditionTable</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Vol.</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>농도</translation>
    </message>
    <message>
        <source>E(mV)</source>
        <translation>E(mV)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀도</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>측정 모드</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>센서 이름</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>기울기 / 오프셋</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>실행일</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / 농도</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>mV 측정값</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>보고서: 방법 결과</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>실행일</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>평균 포함</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>적정액 농도 결과</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>종말점 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>표준물질 양</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>방법 이름</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>전극 유형</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>표준물질 이름</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>교정 기록</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>교정 날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>실제 농도</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10일</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60일</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>기간 지정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>간략</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>상세</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>내보낼 로그가 없습니다</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>마지막 날짜를 선택하세요</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>마지막 날짜보다 늦지 않은
첫 날짜를 선택하세요</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>표시된 두 로그의 번호를
작은 번호부터 입력하세요</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>전체 데이터</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>번호 범위</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>날짜 범위</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>내보내는 중</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>인쇄 중</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>로그는 Downloads 폴더에 저장됩니다</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>인쇄 중....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>보고서 %2개 중 %1개를 폴더에 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>선택한 범위에 로그가 없습니다</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>인쇄 실패</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>작성된 보고서: %2개 중 %1개</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>읽을 수 없는 기록: %1개</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>이 기록 파일에는 이 로그의 보고서가 없습니다</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>내보내기가 완료되었습니다</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>인쇄가 완료되었습니다</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>내보내기 날짜 범위</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>소프트웨어 업데이트는 아래 링크를 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>여기에 IP 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>IP 주소가 없습니다. IP 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>IP 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>IP 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>유효한 IP 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>이미 있는 IP 주소입니다. 새 IP 주소를 입력하십시오.</translation>
    </message>
</context>
</TS>
