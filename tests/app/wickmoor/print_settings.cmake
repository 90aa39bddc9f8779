# --print-settings lists every setting, but an address's credentials are masked as in the log.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/settings.json" "{\"shell.walkthrough_page1\": \"https://me:pass%40word@pages.example/1\"}")
execute_process(
  COMMAND "${EXE}" --print-settings --settings "${WORK}/settings.json"
          --set shell.storage_address=http://user:secret@host/ --set shell.comment_page1=http://host/a@b
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wickmoor --print-settings: exit ${rc}: ${err}")
endif()
foreach(secret IN ITEMS ":secret@" "pass%40word" "user:" "me:")
  string(FIND "${out}${err}" "${secret}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "--print-settings shows \"${secret}\":\n${out}${err}")
  endif()
endforeach()
foreach(line IN ITEMS "shell.storage_address = http://***@host/  [command line]"
                      "shell.walkthrough_page1 = https://***@pages.example/1  ["
                      "shell.comment_page1 = http://host/a@b  [command line]")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "--print-settings lacks \"${line}\":\n${out}")
  endif()
endforeach()
